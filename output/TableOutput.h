// A report's table (reports/DataTable.h) out of the program: on the clipboard as tab-separated text
// and as an HTML table, so that a spreadsheet or a word processor pastes cells, and in a CSV file
// chosen in the file dialog.
#pragma once

#include <QLocale>

#include "reports/DataTable.h"

class QMimeData;
class QString;
class QWidget;

// The decimal point of locale's numbers: ',' where it writes a decimal comma, else '.'.
char DecimalPointOf(const QLocale& locale = QLocale::system());
// The Danish CSV style where the locale's language is Danish, else the international one.
CsvStyle CsvStyleOf(const QLocale& locale = QLocale::system());

// The table as text/plain (tab-separated) and text/html, decimals with point.
QMimeData* TableMimeData(const DataTable& table, char point);
// Puts the table on the clipboard, decimals as the desktop writes them; an empty table changes nothing.
void CopyTableToClipboard(const DataTable& table);

// Writes the table as CSV of style to fileName in UTF-8, whole or not at all (widgets/SaveFile.h): a
// file that cannot be written leaves no partial file, and a file that was there stays as it was.
// False then.
bool WriteTableCsv(const QString& fileName, const DataTable& table, CsvStyle style);

// The two kinds of CSV as the file dialog offers them.
extern const char* const DanishCsvFilter;
extern const char* const InternationalCsvFilter;

// Asks for a file in the file dialog, with the Danish or the international style as its kind (the
// desktop's chosen first), and writes the table there; a name that does not end in ".csv" gets it.
// Cancelling writes nothing; a file that cannot be written gets a message under parent. An empty
// table asks nothing.
void SaveTableAsCsv(QWidget* parent, const DataTable& table);
