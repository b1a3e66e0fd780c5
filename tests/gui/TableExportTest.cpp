// "Kopier som tabel" and "Gem som CSV" in the windows with a table: the clipboard's tab-separated
// text and HTML, the CSV file in both styles through the file dialog, read back cell by cell; the
// text copy beside them as it was; and a file that cannot be written.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "LineLists.h"
#include "app/Startup.h"
#include "output/Overskr.h"
#include "output/TableOutput.h"
#include "tests/CsvReader.h"
#include "tests/gui/WindowTestMain.h"

namespace {

bool IsFileDialog(QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; }

CsvRecords ClipboardCells() {
  return ReadCsv(QGuiApplication::clipboard()->mimeData()->text().toStdString(), '\t');
}

std::vector<std::string> Cells(std::initializer_list<const char*> texts) {
  return std::vector<std::string>(texts.begin(), texts.end());
}

// A decimal as the clipboard's text writes it: with the desktop's decimal mark.
std::string Decimal(std::string number) {
  std::replace(number.begin(), number.end(), '.', DecimalPointOf());
  return number;
}

// A decimal of the clipboard's text read back.
double Number(const std::string& cell) {
  return QString::fromStdString(Decimal(cell)).replace(DecimalPointOf(), '.').toDouble();
}

}  // namespace

class TableExportTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

  static void Windows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("headerLine");
    QTest::addColumn<QString>("firstColumn");
    QTest::newRow("distribution") << "Form9" << 1 << "Værdi";
    QTest::newRow("waiting time") << "StatForm" << 1 << "Antal udfald";
    QTest::newRow("two events' waiting time") << "Form7" << 1 << "Antal udfald";
    QTest::newRow("simulation") << "Form8" << 1 << "Kørsel";
  }

  void Trigger(QWidget* window, const char* action) {
    auto* command = Find<QAction>(window, action);
    QVERIFY(command);
    command->trigger();
  }

 private slots:
  void initTestCase() {
    PrepareWindowTests();
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
  }
  void cleanup() {
    DisarmModalHandlers();
    for (const QString& name : TableWindows) program->Form1()->findChild<QWidget*>(name)->hide();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  // Both formats: one row a line and one cell a column, and the same table as HTML.
  void copyPutsCellsOnTheClipboard_data() { Windows(); }
  void copyPutsCellsOnTheClipboard() {
    QFETCH(QString, name);
    QFETCH(int, headerLine);
    QFETCH(QString, firstColumn);
    QWidget* window = ShowTableWindow(*program, name);
    QGuiApplication::clipboard()->setText("tekst");
    Trigger(window, "TableCopyAction");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    const CsvRecords cells = ClipboardCells();
    QVERIFY(static_cast<int>(cells.size()) > headerLine + 1);
    QCOMPARE(QString::fromStdString(cells[headerLine][0]), firstColumn);
    QVERIFY(data->html().contains("<th>" + firstColumn + "</th>"));
    QVERIFY(!data->text().contains("  "));  // no padding
    QVERIFY(data->text().endsWith('\n'));
  }

  // The numbers of each window's table, as the report computes them.
  void tablesHoldTheReportsNumbers() {
    QWidget* form9 = ShowTableWindow(*program, "Form9");
    Trigger(form9, "TableCopyAction");
    CsvRecords cells = ClipboardCells();
    QCOMPARE(cells[0], Cells({"Øjentalsum-fordeling", "Antal terninger:", "2"}));
    QCOMPARE(cells[7], Cells({"7", "6", "36", Decimal("0.166666666666667").c_str(), "21",
                              Decimal("0.583333333333333").c_str()}));
    QCOMPARE(cells[14], Cells({"Middelværdi", "252", "36", "7"}));
    form9->hide();

    QWidget* waiting = ShowTableWindow(*program, "StatForm");
    Trigger(waiting, "TableCopyAction");
    cells = ClipboardCells();
    QCOMPARE(cells[2], Cells({"7", "36", Decimal("0.194444444444444").c_str()}));
    QCOMPARE(cells[4], Cells({"Fraktil (%)", "Fra kast", "Til kast"}));
    QCOMPARE(cells[9][0], std::string("50"));
    waiting->hide();

    QWidget* simulation = ShowTableWindow(*program, "Form8");
    Enter(program->Form8()->Edit1, "0200");  // a second run
    Trigger(simulation, "TableCopyAction");
    cells = ClipboardCells();
    QCOMPARE(cells.size(), size_t{4});
    QCOMPARE(cells[2][2], std::string("100"));
    QCOMPARE(cells[3][0], std::string("2"));
    QCOMPARE(cells[3][2], std::string("200"));
    QCOMPARE(cells[3][7], Decimal("0.194444444444444"));
    QCOMPARE(Number(cells[3][4]), Number(cells[3][3]) / 200);
  }

  // "Kopier til Klippebordet" keeps its fixed-pitch text and nothing else; the heading heads both.
  void theTextCopyStaysAndTheHeadingHeadsTheTable() {
    TOverskrif* heading = program->Overskrif();
    heading->Edit1->setText("7.b");
    heading->BitBtn1->click();
    auto* form9 = static_cast<TForm9*>(ShowTableWindow(*program, "Form9"));
    form9->SpeedButton3->defaultAction()->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!data->hasHtml());
    QCOMPARE(data->text(), "7.b\n \n" + MemoLines(form9->Memo1).join('\n') + "\n");
    Trigger(form9, "TableCopyAction");
    const CsvRecords cells = ClipboardCells();
    QCOMPARE(cells[0], Cells({"7.b"}));
    QCOMPARE(cells[1], Cells({""}));
    QCOMPARE(cells[2][0], std::string("Øjentalsum-fordeling"));
  }

  // Before a table is computed, neither command does anything.
  void noTableNoCopyNoFile() {
    TForm9* form9 = program->Form9();
    form9->show();
    QVERIFY(QTest::qWaitForWindowActive(form9));
    QGuiApplication::clipboard()->setText("tekst");
    Trigger(form9, "TableCopyAction");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("tekst"));
    Trigger(form9, "TableSaveAction");  // no dialog: the watchdog would find it open
    QVERIFY(!QApplication::activeModalWidget());
  }

  // Through the file dialog: the style chosen there decides separator and decimal mark; a name
  // without an ending gets ".csv"; cancelling writes nothing; Qt keeps no settings.
  void savingThroughTheFileDialog_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("sixth");
    QTest::newRow("danish") << QString(DanishCsvFilter) << "fordeling"
                            << "fordeling.csv"
                            << ";"
                            << "0,166666666666667";
    QTest::newRow("international") << QString(InternationalCsvFilter) << "fordeling.csv"
                                   << "fordeling.csv"
                                   << ","
                                   << "0.166666666666667";
    QTest::newRow("cancelled") << QString(DanishCsvFilter) << QString() << QString() << ";" << QString();
  }
  void savingThroughTheFileDialog() {
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, separator);
    QFETCH(QString, sixth);
    QWidget* form9 = ShowTableWindow(*program, "Form9");
    QTemporaryDir folder;
    QString offered;
    WhenModalWindow("file dialog", IsFileDialog, [&](QWidget* modal) {
      auto* dialog = static_cast<QFileDialog*>(modal);
      offered = dialog->selectedNameFilter();
      if (typed.isEmpty()) return dialog->reject();
      dialog->selectNameFilter(filter);
      // The dialog fits the name's ending to the kind on its own time; the user types after that.
      QCoreApplication::processEvents();
      SaveAs(dialog, folder.filePath(typed));
    });
    Trigger(form9, "TableSaveAction");
    // The desktop's style is offered first.
    QCOMPARE(offered, QString(CsvStyleOf() == CsvStyle::Danish ? DanishCsvFilter : InternationalCsvFilter));
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList(written));
    if (written.isEmpty()) return;
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string csv = file.readAll().toStdString();
    const CsvRecords cells = ReadCsv(csv, separator.toLatin1().at(0));
    QCOMPARE(cells[0], Cells({"Øjentalsum-fordeling", "Antal terninger:", "2"}));
    QCOMPARE(QString::fromStdString(cells[7][3]), sixth);
    QCOMPARE(cells.back(), (std::vector<std::string>{"Standardafvigelse", "", "", cells.back()[3]}));
    const QSettings settings(QSettings::UserScope, "QtProject");
    QVERIFY2(!QFile::exists(settings.fileName()), qPrintable(settings.fileName()));
  }

  // A name typed without its ending is the name of a file that exists once ".csv" is added: the
  // dialog asks before it replaces it, and "No" leaves the file as it was.
  void anExistingFileIsReplacedOnlyWhenTheUserSaysSo() {
    QWidget* form9 = ShowTableWindow(*program, "Form9");
    QTemporaryDir folder;
    QFile existing(folder.filePath("fordeling.csv"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("gammel");
    existing.close();
    QString question;
    WhenModalWindow("file dialog", IsFileDialog, [&](QWidget* modal) {
      auto* dialog = static_cast<QFileDialog*>(modal);
      WhenModalWindow(
          "question", [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
          [&](QWidget* box) {
            question = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
          });
      SaveAs(dialog, folder.filePath("fordeling"));
      QVERIFY(dialog->isVisible());  // the user is asked again for a name
      dialog->reject();
    });
    Trigger(form9, "TableSaveAction");
    QVERIFY2(question.contains("fordeling.csv"), qPrintable(question));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("gammel"));
  }

  // A file that cannot be written gets a Danish message, and no file is left, whole or in part.
  // The caption is the window's: "Ups" in the simulation, "Ups " in the report windows.
  void aFileThatCannotBeWrittenGetsAMessage_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("distributions") << "Form9"
                                   << "Ups ";
    QTest::newRow("waiting time") << "StatForm"
                                  << "Ups ";
    QTest::newRow("simulation") << "Form8"
                                << "Ups";
  }
  void aFileThatCannotBeWrittenGetsAMessage() {
    QFETCH(QString, window);
    QFETCH(QString, wanted);
    QWidget* shown = ShowTableWindow(*program, window);
    QTemporaryDir folder;
    // A folder that is not there: no file can be made in it, even by root. (Not /proc: the file
    // dialog reads the start of every file it lists, and some files there never answer.)
    const QString name = folder.filePath("ingen/tabel.csv");
    QString caption, text;
    WhenModalWindow("file dialog", IsFileDialog, [&](QWidget* modal) {
      AnswerMessage(&caption, &text);
      SaveAs(static_cast<QFileDialog*>(modal), name);
    });
    Trigger(shown, "TableSaveAction");
    QTRY_VERIFY2(text.contains("Tabellen kunne ikke gemmes i " + name), qPrintable(text));
    QCOMPARE(caption, wanted);
    QVERIFY(!QFile::exists(name));
  }

  // Written whole or not at all: a file in a folder that is not there is not made, nor one where a
  // folder stands, and a written file holds the whole table.
  void writingIsWholeOrNothing() {
    QTemporaryDir folder;
    DataTable table;
    table.sections.push_back({{TableCell::Text("Øjentalsum")}, {"a"}, {{TableCell::Decimal(0.5)}}});
    QVERIFY(!WriteTableCsv(folder.filePath("ingen/tabel.csv"), table, CsvStyle::Danish));
    QVERIFY(!QFile::exists(folder.filePath("ingen/tabel.csv")));
    const QString name = folder.filePath("tabel.csv");
    QVERIFY(WriteTableCsv(name, table, CsvStyle::Danish));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Øjentalsum\r\na\r\n0,5\r\n"));
    file.close();
    QVERIFY(!WriteTableCsv(folder.path(), table, CsvStyle::International));  // a folder, not a file
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList("tabel.csv"));
  }

  void styleFollowsTheDesktopsLanguage() {
    QCOMPARE(CsvStyleOf(QLocale(QLocale::Danish, QLocale::Denmark)), CsvStyle::Danish);
    QCOMPARE(CsvStyleOf(QLocale(QLocale::English, QLocale::UnitedKingdom)), CsvStyle::International);
    QCOMPARE(DecimalPointOf(QLocale(QLocale::Danish, QLocale::Denmark)), ',');
    QCOMPARE(DecimalPointOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    const std::unique_ptr<QMimeData> data(
        TableMimeData(DataTable{{{{}, {"Sandsynlighed"}, {{TableCell::Decimal(0.25)}}}}},
                      DecimalPointOf(QLocale(QLocale::Danish))));
    QCOMPARE(data->text(), QString("Sandsynlighed\n0,25\n"));
    QVERIFY(data->html().contains("sdval=\"0.25\""));
  }
};

ZERBO_TEST_MAIN(TableExportTest)
#include "TableExportTest.moc"
