// Reading a printed PDF file back as text lines, with pdftotext, and choosing the pages to print.
#pragma once

#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <string>

#include "engine/AppState.h"

// The text of each page, one entry per text line, right blanks dropped. pdftotext assumes the
// fixed pitch of Courier New at 12 points (7.2 points a character), so columns are kept.
inline QList<QStringList> PdfPages(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-fixed", "7.2", path, "-"});
  if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
  pages.removeLast();  // after the last form feed
  QList<QStringList> result;
  for (const QString& page : pages) {
    QStringList lines = page.split('\n');
    for (QString& line : lines) line.remove(QRegularExpression(" +$"));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    result << lines;
  }
  return result;
}

// The report lines as they stand on paper: the left margin before each, right blanks dropped.
inline QStringList OnPaper(const LineList& lines, int margin) {
  QStringList result;
  for (const std::string& line : lines) {
    QString text = QString::fromStdString(line);
    text.remove(QRegularExpression(" +$"));
    result << (text.isEmpty() ? text : QString(margin, ' ') + text);
  }
  return result;
}

// Sets the print dialog to print pages from to to.
inline void ChoosePages(QPrintDialog* dialog, int from, int to) {
  dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
  dialog->findChild<QSpinBox*>("from")->setValue(from);
  dialog->findChild<QSpinBox*>("to")->setValue(to);
}
