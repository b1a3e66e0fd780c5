// The one-event throw checker TForm4: the event's example throws, and eight fields in which typed
// throws are answered " Ja" or " Nej".
#pragma once

#include <QList>
#include <memory>

#include "tools/ThrowChecker.h"

class FilteredLineEdit;
class MemoExampleList;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class TForm4 : public ThrowChecker {
  Q_OBJECT

 public:
  explicit TForm4(Seam& seam);
  ~TForm4() override;

  // Memo1 as the one-event examples list that the enumerations fill.
  ExampleList& Examples();

  QToolButton* SpeedButton5;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QPlainTextEdit* Memo1;
  QList<FilteredLineEdit*> Edits;  // Edit1 ... Edit8

 protected:
  void FormActivate() override;
  void FillResultLines() override;

 private:
  void BuildLayout();

  std::unique_ptr<MemoExampleList> examples;
};
