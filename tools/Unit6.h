// The two-event throw checker TForm6: example throws of A, B and A*B, and three columns of eight
// fields in which typed throws are answered for A, for B and for both together.
#pragma once

#include <QList>
#include <memory>

#include "tools/ThrowChecker.h"

class FilteredLineEdit;
class MemoExampleList;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class TForm6 : public ThrowChecker {
  Q_OBJECT

 public:
  explicit TForm6(Seam& seam);
  ~TForm6() override;

  // Memo1, Memo2 and Memo3 as the examples lists of A, B and A*B that the enumeration fills.
  ExampleList& ExamplesA();
  ExampleList& ExamplesB();
  ExampleList& ExamplesAB();

  QToolButton* SpeedButton5;  // clears column A
  QToolButton* SpeedButton6;  // clears column B
  QToolButton* SpeedButton7;  // clears column A*B
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPlainTextEdit* Memo3;
  QList<FilteredLineEdit*> ColumnA;   // Edit1 ... Edit8
  QList<FilteredLineEdit*> ColumnB;   // Edit9 ... Edit16
  QList<FilteredLineEdit*> ColumnAB;  // Edit17 ... Edit24

 protected:
  void FormActivate() override;
  void FillResultLines() override;
  void FitExamples() override;

 private:
  void BuildLayout();

  std::unique_ptr<MemoExampleList> examplesA;
  std::unique_ptr<MemoExampleList> examplesB;
  std::unique_ptr<MemoExampleList> examplesAB;
};
