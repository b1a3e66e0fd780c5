// The shared parts of the throw checkers.
#include "tools/ThrowChecker.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "output/ReportToolbar.h"
#include "reports/Answers.h"
#include "widgets/Announcer.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Fonts.h"
#include "widgets/KeyboardRoutes.h"
#include "widgets/ReportMemo.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"

namespace {

// The longest answered throw: six pips and " Nej", with a character to spare.
constexpr int FieldColumns = 11;

// The most of the screen's height the examples take when the zoom level makes them taller than at
// the normal size.
constexpr double ExamplesScreenShare = 0.6;

}  // namespace

ThrowChecker::ThrowChecker(Seam& seam, const char* name)
    : ToolWindow(name, QStringLiteral("Kastetjekker"), seam.Owner()), seam(seam) {
  setFont(CourierNew(16, true));
  // FillResultLines is pure virtual and cannot run while this constructor does. The lambda puts
  // the call off until a command needs the lines, when the derived window is complete.
  const ReportToolbar toolbar = BuildReportToolbar(
      this, seam.Output(), ResultLinesCommands(seam.Output(), [this] { FillResultLines(); }));
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  SpeedButton4 = toolbar.close;
}

FilteredLineEdit* ThrowChecker::MakeThrowField(int number) {
  auto* field = new FilteredLineEdit(PipDigits, 0, this);
  field->setObjectName(QStringLiteral("Edit%1").arg(number));
  SetWidthInCharacters(field, FieldColumns, 16, WidthKind::Least);
  connect(field, &FilteredLineEdit::HelpRequested, this, [this] { this->seam.ShowHelp(this); });
  connect(field, &FilteredLineEdit::Clicked, field, &QLineEdit::selectAll);
  return field;
}

QLabel* ThrowChecker::MakeLabel(const char* name, const QString& text) {
  // The :: picks the free function; without it the two-argument member would hide it and the call
  // would not compile.
  return ::MakeLabel(name, text, this);
}

QToolButton* ThrowChecker::MakeClearFieldsButton(const char* name, const QList<FilteredLineEdit*>& fields) {
  // The lambda keeps its own copy of the list, so the caller's may go, but the fields themselves
  // must live as long as the button.
  QToolButton* button = MakeClearButton(name, this, [this, fields] { ClearThrowFields(fields); });
  ClearsFields(button, fields);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// Works on textChanged, so typed, pasted and program-set text all pass through here. With six dice
// "12345" is left alone and "123456" is tested; an answer such as "123456 Nej" has 10 characters,
// so the signal it sends ends at the length check.
void ThrowChecker::ConnectAnswer(FilteredLineEdit* field, FilteredLineEdit* successor,
                                 const ThrowTest& test) {
  // test is captured by value because the reference may be gone when the signal comes.
  connect(field, &QLineEdit::textChanged, this, [this, field, successor, test](const QString& text) {
    if (text.size() != seam.State().DiceCount) return;
    const std::string throwText = text.toStdString();
    const std::string answered = test(throwText);
    if (answered == throwText) return;  // no throw: it gets no answer and keeps the focus
    // The answer is longer than DiceCount, so the change it causes does nothing.
    field->SetTextUnfiltered(QString::fromStdString(answered));
    FocusField(successor);
    Announce(this, QString::fromStdString(ThrowAnswer(throwText, answered)));
  });
}

void ThrowChecker::ConnectColumn(const QList<FilteredLineEdit*>& column, const ThrowTest& test) {
  for (qsizetype k = 0; k < column.size(); ++k) {
    // The remainder closes the ring: of three fields, 0 leads to 1, 1 to 2 and 2 back to 0. A
    // single field is its own successor, and an empty column connects nothing.
    ConnectAnswer(column[k], column[(k + 1) % column.size()], test);
  }
}

// The column must hold at least one field, since first() needs one. Clearing sends textChanged
// with an empty text, which is too short to be tested.
void ThrowChecker::ClearThrowFields(const QList<FilteredLineEdit*>& column) {
  for (FilteredLineEdit* field : column) field->clear();
  FocusField(column.first());
}

void ThrowChecker::FocusField(FilteredLineEdit* field) {
  field->setFocus();
  // With the old text selected the next digit replaces it. Otherwise the digit would be added to
  // an earlier answer and the length would not come down to DiceCount.
  field->selectAll();
}

FieldTexts ThrowChecker::Texts(const QList<FilteredLineEdit*>& column) {
  FieldTexts texts;
  // Empty fields are kept as empty strings, so an index in the result is the index of the field in
  // column.
  for (const FilteredLineEdit* field : column) texts.push_back(field->text().toStdString());
  return texts;
}

QPlainTextEdit* ThrowChecker::MakeExamplesMemo(const char* name, int columns, bool readOnly) {
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(readOnly);
  if (readOnly) LetCaretWalk(memo);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(readOnly ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  memo->setFocusPolicy(Qt::ClickFocus);  // the tab order runs through the throw fields only
  memo->setTabChangesFocus(true);
  FollowZoom(memo, [this] { FitExamples(); });
  // The memo joins the list before it is sized, so that FitExamples reaches it at each later
  // change of zoom.
  examplesMemos.append({memo, columns, readOnly});
  SizeExamplesMemo(examplesMemos.back());
  return memo;
}

void ThrowChecker::FitExamples() {
  for (const ExamplesMemo& examples : examplesMemos) SizeExamplesMemo(examples);
}

void ThrowChecker::SizeExamplesMemo(const ExamplesMemo& examples) {
  QPlainTextEdit* memo = examples.memo;
  // Frame and document margin count twice, once for either side; the same inset serves width and
  // height.
  const int inset = 2 * (memo->frameWidth() + static_cast<int>(memo->document()->documentMargin()));
  const auto height = [inset](const QFont& font) {
    return QFontMetrics(font).lineSpacing() * ExampleLimit + inset + 4;
  };
  // The limit is never below the height at the window's own font. On a screen 1000 pixels high the
  // share is 600: a normal height of 400 gives room for 600, one of 650 gives 650.
  const int room = std::max(height(font()),
                            static_cast<int>(screen()->availableGeometry().height() * ExamplesScreenShare));
  const bool scrolls = height(memo->font()) > room;
  if (!examples.readOnly) {
    memo->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  }
  int width = QFontMetrics(memo->font()).horizontalAdvance(QString(examples.columns, QChar('0'))) + inset;
  // The scroll bar takes its width from the text area, so it is added wherever a bar can show;
  // without it the last characters of a line would be covered.
  if (examples.readOnly || scrolls) width += memo->verticalScrollBar()->sizeHint().width();
  memo->setFixedSize(width, std::min(height(memo->font()), room));
}

void ThrowChecker::LayOut(QVBoxLayout* examples, QVBoxLayout* fields) {
  // The stretches go in last, so both layouts must be filled before this call; a widget added
  // later would land below the stretch.
  examples->addStretch(1);
  fields->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addLayout(examples);
  body->addSpacing(24);
  body->addLayout(fields);
  body->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addWidget(Bevel1);
  top->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addLayout(body, 1);
}

void ThrowChecker::SetTabOrder(const QList<FilteredLineEdit*>& fields) {
  // Starts at 1 to pair each field with the one before it; a list of one or none sets nothing.
  for (qsizetype k = 1; k < fields.size(); ++k) setTabOrder(fields[k - 1], fields[k]);
}
