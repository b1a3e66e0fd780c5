// Start-up: Qt's own texts in Danish from Qt's translations folder, English texts and a running
// program without that translation, and the program icon on every window.
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/Icons.h"

namespace {

// The commands of a field's context menu, without their shortcuts.
QStringList ContextMenuTexts() {
  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
  return texts;
}

QString CancelButtonText() {
  QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Ok | QMessageBox::Cancel);
  return box.button(QMessageBox::Cancel)->text();
}

const QStringList EnglishMenu = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
const QStringList DanishMenu = {"&Fortryd", "&Omgør", "K&lip", "&Kopiér", "&Sæt ind", "Slet", "Markér alt"};

// The image of an icon at 32 x 32 pixels, for comparing icons.
QImage At32(const QIcon& icon) {
  return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

  QTranslator* translator = nullptr;
  QApplication& Application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void cleanup() {
    QVERIFY(!ModalMissed());
    if (translator) QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }

  void qtTextsAreDanish() {
    QCOMPARE(ContextMenuTexts(), EnglishMenu);
    translator = PrepareApplication(Application());
    QVERIFY(translator);
    QCOMPARE(ContextMenuTexts(), DanishMenu);
    QCOMPARE(CancelButtonText(), QString("Annuller"));
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QString("Udskriv"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Kig i:"));
  }

  void missingTranslationLeavesQtTextsEnglish_data() {
    QTest::addColumn<QByteArray>("file");  // what stands as qtbase_da.qm; empty: no file
    QTest::newRow("no translation file") << QByteArray();
    QTest::newRow("damaged translation file") << QByteArray("not a translation\n");
  }

  void missingTranslationLeavesQtTextsEnglish() {
    QFETCH(QByteArray, file);
    QTemporaryDir folder;
    if (!file.isEmpty()) {
      QFile qm(folder.filePath("qtbase_da.qm"));
      QVERIFY(qm.open(QIODevice::WriteOnly));
      qm.write(file);
    }
    translator = InstallQtTranslation(folder.path());
    QVERIFY(!translator);
    QCOMPARE(ContextMenuTexts(), EnglishMenu);
    QCOMPARE(CancelButtonText(), QString("Cancel"));

    const std::unique_ptr<Program> program = StartedProgram();
    QVERIFY(program->Form1()->isVisible());
    QVERIFY(program->Form1()->windowTitle().contains("Zerbo"));
  }

  void everyWindowShowsTheProgramIcon() {
    translator = PrepareApplication(Application());
    const std::unique_ptr<Program> program = StartedProgram();
    const QImage icon = At32(ProgramIcon());
    QCOMPARE(icon.pixel(16, 16), DiePixmap(32).toImage().pixel(16, 16));
    QStringList windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName().isEmpty()) continue;
      windows << window->objectName();
      QVERIFY2(At32(window->windowIcon()) == icon, qPrintable(window->objectName()));
    }
    for (const char* name : {"Form1", "AboutBox", "Overskrif", "Form3", "Form5"})
      QVERIFY2(windows.contains(name), name);
    QPrinter printer;
    QPrintDialog dialog(&printer, program->Form1());
    QVERIFY(At32(dialog.windowIcon()) == icon);
  }

  // Qt's file dialog keeps its last folder in a settings file of the user's when it closes; after
  // the start-up the place of that file cannot hold one.
  void qtDialogsKeepNoSettings() {
    translator = PrepareApplication(Application());
    {
      QFileDialog dialog(nullptr, "", QDir::tempPath());
      dialog.show();
      dialog.reject();
    }
    const QSettings settings(QSettings::UserScope, "QtProject");
    QVERIFY2(!QFile::exists(settings.fileName()), qPrintable(settings.fileName()));
  }

  // The program itself, started as a user starts it, with Qt's translations folder pointed by a
  // qt.conf beside a copy of it to an empty folder: it runs on. A qt.conf that hides the platform
  // plugins stops it at once, which shows that the qt.conf is read.
  void programStartsWithoutTheTranslationFile_data() {
    QTest::addColumn<bool>("pluginsFound");
    QTest::newRow("no translations") << true;
    QTest::newRow("no translations, no platform plugins") << false;
  }

  void programStartsWithoutTheTranslationFile() {
    QFETCH(bool, pluginsFound);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("translations"));
    const QString program = folder.filePath("zerbo");
    QVERIFY(QFile::copy(ZERBO_EXECUTABLE, program));
    QFile conf(folder.filePath("qt.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Text));
    const QString plugins =
        pluginsFound ? QLibraryInfo::path(QLibraryInfo::PluginsPath) : folder.filePath("no-plugins");
    conf.write(
        QString("[Paths]\nPrefix=%1\nPlugins=%2\nTranslations=%3\n")
            .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath), plugins, folder.filePath("translations"))
            .toUtf8());
    conf.close();

    QProcess zerbo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    zerbo.setProcessEnvironment(environment);
    zerbo.start(program);
    QVERIFY(zerbo.waitForStarted());
    const bool ended = zerbo.waitForFinished(2000);
    if (pluginsFound) {
      QVERIFY2(!ended, zerbo.readAllStandardError().constData());
      zerbo.kill();
      zerbo.waitForFinished();
    } else {
      QVERIFY(ended);
      QVERIFY(zerbo.exitStatus() != QProcess::NormalExit || zerbo.exitCode() != 0);
    }
  }
};

ZERBO_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
