// Saving a table, a chart or a print to a file: on a full file system the old file stays whole and
// the user hears of it, no partial file is left; the file the save dialog asked about is the file
// written, a quoted name is saved as typed, a name too long for the file system gets a message, and
// the dialogs open where a user keeps files. The dialogs are answered as a user answers them: the
// name typed into the name field, Enter.
#include <sys/mount.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "output/ReportOutput.h"
#include "tests/gui/WindowTestMain.h"

namespace safe_save {

bool IsSaveDialog(QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }
// The program's own messages (widgets/Messages.h), not Qt's questions.
bool IsMessage(QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->objectName() == "MessageBox"; }
bool IsQuestion(QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->objectName() != "MessageBox"; }

// Answers the program's next message with OK and keeps "caption|text".
void KeepMessage(QStringList* messages) {
  WhenModalWindow("message", IsMessage, [messages](QWidget* w) {
    auto* box = static_cast<QMessageBox*>(w);
    *messages << box->windowTitle() + "|" + box->text();
    box->button(QMessageBox::Ok)->click();
  });
}

// Answers Qt's question whether a file is to be replaced, keeping its text.
void AnswerQuestion(QMessageBox::StandardButton answer, QString* question) {
  WhenModalWindow("question", IsQuestion, [answer, question](QWidget* w) {
    auto* box = static_cast<QMessageBox*>(w);
    *question = box->text();
    box->button(answer)->click();
  });
}

// A folder on a file system of its own that holds 64 KiB, mounted over a temporary folder; only
// root may mount one.
class SmallDisk {
 public:
  SmallDisk() {
    if (geteuid() != 0) {
      why = "not run as root, which alone may mount a small file system to fill";
    } else if (!base.isValid()) {
      why = "no temporary folder to mount a small file system on";
    } else if (::mount("tmpfs", QFile::encodeName(base.path()).constData(), "tmpfs", 0, "size=64k") != 0) {
      why = "mounting a small file system (tmpfs) failed: " + QByteArray(std::strerror(errno));
    } else {
      mounted = true;
    }
  }
  ~SmallDisk() {
    if (mounted) ::umount2(QFile::encodeName(base.path()).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted; }
  // Why the disk is not there, for the test's skip message.
  QByteArray Why() const { return "a full file system is not tested: " + why; }
  QString Path(const QString& name) const { return base.filePath(name); }

  // Fills the disk with files of a page each, then frees room pages of them again.
  void Fill(int room = 0) {
    QList<QString> fill;
    const QByteArray page(4096, 'x');
    for (int i = 0;; ++i) {
      QFile file(Path(QStringLiteral("fyld-%1").arg(i)));
      if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) break;
      const bool whole = file.write(page) == page.size();
      file.close();
      fill << file.fileName();
      if (!whole) break;
    }
    for (int i = 0; i < room && !fill.isEmpty(); ++i) QFile::remove(fill.takeLast());
  }

  // The files on the disk but the filling.
  QStringList Files() const {
    QStringList files;
    for (const QString& name : QDir(base.path()).entryList(QDir::Files | QDir::Hidden))
      if (!name.startsWith(QLatin1String("fyld-"))) files << name;
    return files;
  }

 private:
  QTemporaryDir base;
  bool mounted = false;
  QByteArray why;
};

QByteArray BytesOf(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the distribution window says, with its caption, when a file of its table or chart cannot be
// written, or its name is too long.
QString TableMessage(const QString& fileName) {
  return "Ups | Tabellen kunne ikke gemmes i " + QDir::toNativeSeparators(fileName) +
         ". Vælg en anden mappe eller et andet navn. ";
}
const QString ChartMessage = QStringLiteral("Ups |Diagrammet kunne ikke gemmes.");
const QString PrintMessage = QStringLiteral("Ups | Udskrivningen mislykkedes ");
const QString LongNameMessage = QStringLiteral("Ups |Filnavnet er for langt. Vælg et kortere navn.");

}  // namespace safe_save

using namespace safe_save;

class SafeSaveTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  QByteArray home, configHome;

  // Starts saving what: "csv" the distribution's table, "png" or "svg" its chart. The window is
  // shown with its table the first time.
  void Save(const QString& what) {
    TForm9* form9 = program->Form9();
    if (!form9->isVisible()) ShowTableWindow(*program, "Form9");
    if (what == "csv") {
      Find<QAction>(form9, "TableSaveAction")->trigger();
    } else {
      Drawn(form9->Chart);
      form9->Chart->SaveAction->trigger();
    }
  }

  // Picks the kind of file in the dialog as a user does before typing the name.
  static void PickKind(QFileDialog* dialog, const QString& what) {
    if (what == "svg") dialog->selectNameFilter(QStringLiteral("SVG-tegning (*.svg)"));
    QCoreApplication::processEvents();  // the dialog fits the name's ending to the kind
  }

  static QString MessageFor(const QString& what, const QString& fileName) {
    return what == "csv" ? TableMessage(fileName) : ChartMessage;
  }

 private slots:
  void initTestCase() {
    PrepareWindowTests();
    RecordQtWarnings();
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    home = qgetenv("HOME");
    configHome = qgetenv("XDG_CONFIG_HOME");
  }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
  }
  void cleanup() {
    DisarmModalHandlers();
    qputenv("HOME", home);
    if (configHome.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", configHome);
    }
    for (const QString& name : TableWindows) program->Form1()->findChild<QWidget*>(name)->hide();
    program.reset();
    QVERIFY(!ModalMissed());
  }

  // On a full file system (or one with room for part of a picture) nothing is written: a file the
  // user agreed to replace stays as it was, a new name leaves no file, and the window says so.
  void aFullDiskLeavesTheOldFileWhole_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("room");  // pages left free
    QTest::newRow("csv over a file") << "csv"
                                     << "old.csv" << true << 0;
    QTest::newRow("csv, new name") << "csv"
                                   << "ny.csv" << false << 0;
    QTest::newRow("png over a file") << "png"
                                     << "old.png" << true << 0;
    QTest::newRow("png, new name") << "png"
                                   << "ny.png" << false << 0;
    QTest::newRow("png over a file, room for a part") << "png"
                                                      << "old.png" << true << 4;
    QTest::newRow("png, new name, room for a part") << "png"
                                                    << "ny.png" << false << 4;
    QTest::newRow("svg over a file") << "svg"
                                     << "old.svg" << true << 0;
    QTest::newRow("svg, new name") << "svg"
                                   << "ny.svg" << false << 0;
  }
  void aFullDiskLeavesTheOldFileWhole() {
    QFETCH(QString, what);
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(int, room);
    SmallDisk disk;
    if (!disk.Mounted()) QSKIP(disk.Why().constData());
    const QString fileName = disk.Path(name);
    const QByteArray old = "Værdi;Antal\r\n2;1\r\n3;2\r\n";  // 25 bytes
    if (existing) QVERIFY(WriteBytes(fileName, old));
    disk.Fill(room);
    QStringList messages;
    QString question;
    WhenModalWindow("file dialog", IsSaveDialog, [&](QWidget* w) {
      auto* dialog = static_cast<QFileDialog*>(w);
      PickKind(dialog, what);
      if (existing) AnswerQuestion(QMessageBox::Yes, &question);
      KeepMessage(&messages);
      SaveAs(dialog, fileName);
    });
    Save(what);
    QCOMPARE(messages, QStringList(MessageFor(what, fileName)));
    QCOMPARE(question.isEmpty(), !existing);
    QCOMPARE(disk.Files(), existing ? QStringList(name) : QStringList());
    if (existing) QCOMPARE(BytesOf(fileName), old);
  }

  // A print to a PDF file on a full file system: the old file stays whole, the print fails with
  // the print's message, and a new name leaves no file.
  void aFullDiskLeavesTheOldPdfWhole_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("over a file") << true;
    QTest::newRow("new name") << false;
  }
  void aFullDiskLeavesTheOldPdfWhole() {
    QFETCH(bool, existing);
    SmallDisk disk;
    if (!disk.Mounted()) QSKIP(disk.Why().constData());
    const QString fileName = disk.Path("rapport.pdf");
    const QByteArray old = "%PDF-1.4 en gammel udskrift";
    if (existing) QVERIFY(WriteBytes(fileName, old));
    disk.Fill();
    ReportOutput& output = program->Form1()->Output();
    program->state.ResultLines = {" Øjentalsum: 7", " ", " P = 6/36 = 1/6 = 0.1667"};
    output.Printer().setOutputFormat(QPrinter::PdfFormat);
    output.Printer().setOutputFileName(fileName);
    QStringList messages;
    QString question;
    WhenModalWindow(
        "print dialog", [](QWidget* w) { return w->objectName() == "PrintDialog1"; },
        [&](QWidget* w) {
          if (existing) AnswerQuestion(QMessageBox::Yes, &question);
          KeepMessage(&messages);
          // Its print button, which asks before it replaces a file, as its accept() does not.
          QDialogButtonBox* buttons = w->findChild<QDialogButtonBox*>();
          if (!buttons) return qWarning("no buttons in the print dialog");
          buttons->button(QDialogButtonBox::Ok)->click();
        });
    QCOMPARE(output.PrintReport(), PrintOutcome::Failed);
    QCOMPARE(messages, QStringList(PrintMessage));
    QCOMPARE(disk.Files(), existing ? QStringList("rapport.pdf") : QStringList());
    if (existing) QCOMPARE(BytesOf(fileName), old);
  }

  // A picture for a folder that is not there, or where no file can be made, is not written and
  // Qt prints no warnings about it; the window's message says it.
  void aPictureNotWrittenWarnsOfNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("svg, no folder") << "ingen/mappe.svg";
    QTest::newRow("svg, no file can be made") << "/proc/diagram.svg";
    QTest::newRow("png, no folder") << "ingen/mappe.png";
    QTest::newRow("png, no file can be made") << "/proc/diagram.png";
  }
  void aPictureNotWrittenWarnsOfNothing() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString fileName = name.startsWith('/') ? name : folder.filePath(name);
    TForm9* form9 = program->Form9();
    ShowTableWindow(*program, "Form9");
    Drawn(form9->Chart);
    QtWarnings().clear();
    QVERIFY(!form9->Chart->SavePicture(fileName));
    QCOMPARE(QtWarnings(), QStringList());
    QVERIFY(!QFile::exists(fileName));
  }

  // The name the dialog asks about before it replaces a file is the name written: an ending that
  // is not the kind's gets the kind's ending before the dialog looks for the file.
  void theFileAskedAboutIsTheFileWritten_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("replace");
    QTest::newRow("png kept") << "png"
                              << "billede.jpg"
                              << "billede.jpg.png" << false;
    QTest::newRow("png replaced") << "png"
                                  << "billede.jpg"
                                  << "billede.jpg.png" << true;
    QTest::newRow("svg kept") << "svg"
                              << "billede.jpg"
                              << "billede.jpg.svg" << false;
    QTest::newRow("csv kept") << "csv"
                              << "tabel.txt"
                              << "tabel.txt.csv" << false;
  }
  void theFileAskedAboutIsTheFileWritten() {
    QFETCH(QString, what);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    QTemporaryDir folder;
    QVERIFY(WriteBytes(folder.filePath(existing), "gammel"));
    QString question;
    bool askedAgain = false;
    WhenModalWindow("file dialog", IsSaveDialog, [&](QWidget* w) {
      auto* dialog = static_cast<QFileDialog*>(w);
      PickKind(dialog, what);
      AnswerQuestion(replace ? QMessageBox::Yes : QMessageBox::No, &question);
      SaveAs(dialog, folder.filePath(typed));
      askedAgain = dialog->isVisible();
      if (askedAgain) dialog->reject();
    });
    Save(what);
    QVERIFY2(question.contains(existing), qPrintable(question));
    QCOMPARE(askedAgain, !replace);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(existing));
    const QByteArray now = BytesOf(folder.filePath(existing));
    if (!replace) QCOMPARE(now, QByteArray("gammel"));
    if (replace && what == "png") QCOMPARE(QImage::fromData(now).size(), PrintChartPixels);
  }

  // Quotes in a name are part of the name: the file is saved under the name typed, in the folder
  // typed, and nowhere else.
  void aQuotedNameIsSavedAsTyped_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("table") << "csv"
                           << "med \"citat\".csv"
                           << "med \"citat\".csv";
    QTest::newRow("chart") << "png"
                           << "med \"citat\""
                           << "med \"citat\".png";
  }
  void aQuotedNameIsSavedAsTyped() {
    QFETCH(QString, what);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    const QStringList here = QDir::current().entryList(QDir::Files);
    WhenModalWindow("file dialog", IsSaveDialog, [&](QWidget* w) {
      auto* dialog = static_cast<QFileDialog*>(w);
      PickKind(dialog, what);
      SaveAs(dialog, folder.filePath(typed));
    });
    Save(what);
    const QStringList left = QDir::current().entryList(QDir::Files);
    for (const QString& name : left)
      if (!here.contains(name)) QFile::remove(name);  // what a wrong save left in the working folder
    QCOMPARE(left, here);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(written));
    QVERIFY(!BytesOf(folder.filePath(written)).isEmpty());
  }

  // A name longer than the file system takes (255 bytes) gets a message while the dialog stays
  // open for another name, also where the name has fewer characters than bytes.
  void aNameTooLongGetsAMessage_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("typed");
    QTest::newRow("table, 300 letters") << "csv" << QString(300, 'a') + ".csv";
    QTest::newRow("table, 130 letters of two bytes") << "csv" << QString(130, QChar(0xF8)) + ".csv";
    QTest::newRow("chart, 300 letters") << "png" << QString(300, 'a');
  }
  void aNameTooLongGetsAMessage() {
    QFETCH(QString, what);
    QFETCH(QString, typed);
    QTemporaryDir folder;
    QStringList messages;
    bool open = false;
    WhenModalWindow("file dialog", IsSaveDialog, [&](QWidget* w) {
      auto* dialog = static_cast<QFileDialog*>(w);
      PickKind(dialog, what);
      KeepMessage(&messages);
      SaveAs(dialog, folder.filePath(typed));
      open = dialog->isVisible();
      dialog->reject();
    });
    Save(what);
    QCOMPARE(messages, QStringList(LongNameMessage));
    QVERIFY(open);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
  }

  // Each save dialog opens in the folder last saved in during this run, by either dialog, while
  // it is there; else in the documents folder, else in the home folder.
  void dialogsOpenWhereTheUserKeepsFiles_data() {
    QTest::addColumn<bool>("documents");   // the home folder has a documents folder
    QTest::addColumn<QString>("savedBy");  // the first save, in a folder of its own; none: none
    QTest::addColumn<bool>("savedFolderGone");
    QTest::addColumn<QString>("then");  // the dialog looked at
    QTest::addColumn<QString>("opensIn");
    QTest::newRow("documents") << true << "" << false << "csv"
                               << "Documents";
    QTest::newRow("no documents folder: home") << false << "" << false << "png"
                                               << "";
    QTest::newRow("last saved in, the same dialog") << true << "csv" << false << "csv"
                                                    << "gemt";
    QTest::newRow("last saved in, the other dialog") << true << "png" << false << "csv"
                                                     << "gemt";
    QTest::newRow("last folder gone") << true << "csv" << true << "png"
                                      << "Documents";
  }
  void dialogsOpenWhereTheUserKeepsFiles() {
    QFETCH(bool, documents);
    QFETCH(QString, savedBy);
    QFETCH(bool, savedFolderGone);
    QFETCH(QString, then);
    QFETCH(QString, opensIn);
    QTemporaryDir homeFolder;
    QDir user(homeFolder.path());
    qputenv("HOME", QFile::encodeName(user.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user.filePath(".config")));  // no user-dirs.dirs
    if (documents) QVERIFY(user.mkdir("Documents"));
    QVERIFY(user.mkdir("gemt"));
    if (!savedBy.isEmpty()) {
      WhenModalWindow("file dialog", IsSaveDialog, [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        PickKind(dialog, savedBy);
        SaveAs(dialog, user.filePath("gemt/fil." + savedBy));
      });
      Save(savedBy);
      QVERIFY(QFile::exists(user.filePath("gemt/fil." + savedBy)));
      if (savedFolderGone) QVERIFY(QDir(user.filePath("gemt")).removeRecursively());
    }
    QString folder;
    WhenModalWindow("file dialog", IsSaveDialog, [&](QWidget* w) {
      folder = static_cast<QFileDialog*>(w)->directory().absolutePath();
      static_cast<QFileDialog*>(w)->reject();
    });
    Save(then);
    QCOMPARE(folder, QDir::cleanPath(user.filePath(opensIn)));
  }
};

ZERBO_TEST_MAIN(SafeSaveTest)
#include "SafeSaveTest.moc"
