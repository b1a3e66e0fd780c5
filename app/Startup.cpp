// Preparing the application object: desktop entry name, window icon and Qt's Danish texts.
#include "app/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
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
  return InstallQtTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
