// What main sets up on the application object before the windows exist: the name the desktop knows
// the program by, the program icon of every window, no settings file, and Qt's own texts in Danish.
#pragma once

class QApplication;
class QString;
class QTranslator;

// Loads Qt's Danish translation of its own texts (qtbase_da: the print, preview and file dialogs,
// message-box buttons, the fields' context menus) from folder and installs it, whatever the user's
// locale. Returns the installed translator, owned by the application, or nullptr when the file is
// missing or unreadable; those texts then stay English and nothing else changes.
QTranslator* InstallQtTranslation(const QString& folder);

// Names the program's desktop entry, gives every window (Qt's own dialogs too) the program icon,
// keeps Qt's dialogs from storing settings of the user's, and installs Qt's Danish translation from
// Qt's translations folder. Returns the translator, or nullptr when it is not installed.
QTranslator* PrepareApplication(QApplication& application);
