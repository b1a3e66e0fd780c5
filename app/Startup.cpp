// Preparing the application object: desktop entry name, window icon, no user settings, and Qt's
// Danish texts.
#include "app/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QString>
#include <QTranslator>

#include "widgets/Icons.h"

QTranslator* InstallQtTranslation(const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_da"), folder) &&
      QCoreApplication::installTranslator(translator))
    return translator;
  delete translator;
  return nullptr;
}

QTranslator* PrepareApplication(QApplication& application) {
  // Ties the windows to zerbo.desktop, so the desktop shows its name and icon for them.
  application.setDesktopFileName(QStringLiteral("zerbo"));
  QApplication::setWindowIcon(ProgramIcon());
  // Qt's file dialog (behind the print dialog's file field) would keep its last folder in a settings
  // file of the user's. The program keeps nothing between runs: user settings go to a folder that
  // cannot exist, so they are neither read nor written.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  return InstallQtTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
