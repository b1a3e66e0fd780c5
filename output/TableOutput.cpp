// Copying and saving a report's table.
#include "output/TableOutput.h"

#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include "widgets/Announcer.h"
#include "widgets/Messages.h"
#include "widgets/SaveDialog.h"
#include "widgets/SaveFile.h"

// Sends a report's table out as clipboard data or as a CSV file. Both ways stop at an empty table
// and take their defaults from the locale: the decimal mark for the clipboard, the CSV style for
// the file dialog, where the user can change it. Saving ends with an announcement or, when the
// write fails, a message.
const char* const DanishCsvFilter = "CSV, dansk regneark (semikolon, decimalkomma) (*.csv)";
const char* const InternationalCsvFilter = "CSV, internationalt (komma, decimalpunktum) (*.csv)";

char DecimalPointOf(const QLocale& locale) {
  return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

// Goes by the language, not by the decimal mark: the locale de_DE gets ',' from DecimalPointOf yet
// the international style here.
CsvStyle CsvStyleOf(const QLocale& locale) {
  return locale.language() == QLocale::Danish ? CsvStyle::Danish : CsvStyle::International;
}

// The caller owns the object returned; CopyTableToClipboard hands it to the clipboard, which takes
// it over.
QMimeData* TableMimeData(const DataTable& table, char point) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(TableAsTsv(table, point)));
  data->setHtml(QString::fromStdString(TableAsHtml(table, point)));
  return data;
}

void CopyTableToClipboard(const DataTable& table) {
  if (table.Empty()) return;
  QGuiApplication::clipboard()->setMimeData(TableMimeData(table, DecimalPointOf()), QClipboard::Clipboard);
}

bool WriteTableCsv(const QString& fileName, const DataTable& table, CsvStyle style) {
  return WriteFileWhole(fileName, QByteArray::fromStdString(TableAsCsv(table, style)));
}

void SaveTableAsCsv(QWidget* parent, const DataTable& table) {
  if (table.Empty()) return;
  const QString csv = QStringLiteral("csv");
  // Index into the filter list below, 0 Danish and 1 international; it goes in as the preset and
  // is read back as the user's choice, so the order of the list must match.
  int kind = CsvStyleOf() == CsvStyle::Danish ? 0 : 1;
  const QString fileName = AskSaveFileName(
      parent, QStringLiteral("Gem tabel som CSV"), QStringLiteral("tabel.csv"),
      {{QString::fromUtf8(DanishCsvFilter), csv}, {QString::fromUtf8(InternationalCsvFilter), csv}}, kind);
  if (fileName.isEmpty()) return;
  const CsvStyle style = kind == 1 ? CsvStyle::International : CsvStyle::Danish;
  if (!WriteTableCsv(fileName, table, style)) {
    ShowMessage(parent, MessageCaption(parent),
                (" Tabellen kunne ikke gemmes i " + QDir::toNativeSeparators(fileName) +
                 ". Vælg en anden mappe eller et andet navn. ")
                    .toStdString());
    return;
  }
  Announce(parent, QStringLiteral("Tabellen er gemt i ") + QDir::toNativeSeparators(fileName));
}
