// The shared parts of the event dialogs.
#include "dialogs/EventDialog.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "reports/CriterionNames.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Messages.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"

namespace {

const QString DiceDigits = QStringLiteral("23456");
const QString PatternCharacters = QStringLiteral("-/0123456abcdefghijklmnopqrstuvwxyz");
const QString ListCharacters = QStringLiteral(",.0123456789");
constexpr int ListLength = 15;

// The dice count typed in the field: its digit, or 0 for an empty field.
int ReadDiceCount(const QString& text) {
  // Anything but a single digit counts as no answer: "4" gives 4, while "" and "12" give 0, which
  // DiceCountValid then turns down.
  if (text.size() != 1 || !text.at(0).isDigit()) return 0;
  return text.at(0).digitValue();
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Wide enough for widthInCharacters digits of the field's font, plus its frame, at any zoom level.
FilteredLineEdit* MakeField(QWidget* parent, const char* name, const QString& accepted, int maxLength,
                            int widthInCharacters) {
  auto* edit = new FilteredLineEdit(accepted, maxLength, parent);
  edit->setObjectName(QString::fromLatin1(name));
  SetWidthInCharacters(edit, widthInCharacters, 16);
  return edit;
}

}  // namespace

// The order is a contract: Texts, StoreInto and the accessible names pair these fields by index
// with EventCriteria and NamedCriteria, and AddCriterionRows takes the last two to be Max and Min.
// A new or moved criterion must change in all of them together.
QList<FilteredLineEdit*> EventFields::All() const { return {pattern, sum, variation, width, max, min}; }

CriterionTexts EventFields::Texts() const {
  CriterionTexts texts;
  const QList<FilteredLineEdit*> fields = All();
  for (size_t c = 0; c < texts.size(); ++c)
    texts[c] = fields[static_cast<qsizetype>(c)]->text().toStdString();
  return texts;
}

// The leading :: picks the free function; without it the name would find this member, which takes
// no argument.
int EventFields::GivenCount() const { return ::GivenCount(EventWithTexts(Texts())); }

// Copies the raw texts only, each through the member pointer of its criterion; nothing is parsed
// here.
void EventFields::StoreInto(EventSpec& event) const {
  const CriterionTexts texts = Texts();
  for (size_t c = 0; c < texts.size(); ++c) event.*EventCriteria[c].text = texts[c];
}

void EventFields::Clear() const {
  for (FilteredLineEdit* field : All()) field->clear();
}

EventFields MakeCriterionFields(QWidget* parent, const EventFieldNames& names, const QString& event) {
  EventFields f;
  f.pattern = MakeField(parent, names[0], PatternCharacters, 0, 30);
  f.sum = MakeField(parent, names[1], ListCharacters, ListLength, ListLength + 1);
  f.variation = MakeField(parent, names[2], ListCharacters, ListLength, ListLength + 1);
  f.width = MakeField(parent, names[3], ListCharacters, ListLength, ListLength + 1);
  f.max = MakeField(parent, names[4], PipDigits, 1, 2);
  f.min = MakeField(parent, names[5], PipDigits, 1, 2);
  const QList<FilteredLineEdit*> all = f.All();
  for (qsizetype c = 0; c < all.size(); ++c) {
    QString name = Text(NamedCriteria[static_cast<size_t>(c)].spoken);
    // With no event name the criterion's own name gets a capital first letter; with event "A" it
    // becomes "A, " and the name as it stands. at(0) needs a name that is not empty.
    name = event.isEmpty() ? name.at(0).toUpper() + name.mid(1) : event + ", " + name;
    all[c]->setAccessibleName(name);
  }
  return f;
}

void AddCriterionRows(QGridLayout* grid, int row, const EventFields& fields) {
  // The grid must already be set on its widget, or this is null and the labels start without a
  // parent.
  QWidget* parent = grid->parentWidget();
  const QList<FilteredLineEdit*> all = fields.All();
  const auto label = [&](qsizetype c) {
    auto* made = new QLabel(Text(NamedCriteria[static_cast<size_t>(c)].fieldLabel), parent);
    made->setBuddy(all[c]);
    return made;
  };
  // A row each, up to Max; Min shares the row of Max.
  const qsizetype max = all.size() - 2;
  // With six fields max is 4. Fields above Max span columns 1 to 3; Max keeps to column 1, which
  // leaves 2 and 3 free for Min. The loop ends one row past Max, hence row - 1 below: started at
  // row 2, Max and Min both land on row 6.
  for (qsizetype c = 0; c <= max; ++c, ++row) {
    grid->addWidget(label(c), row, 0);
    grid->addWidget(all[c], row, 1, 1, c < max ? 3 : 1, Qt::AlignLeft);
  }
  grid->addWidget(label(max + 1), row - 1, 2, Qt::AlignRight);
  grid->addWidget(all[max + 1], row - 1, 3, Qt::AlignLeft);
  grid->setColumnStretch(3, 1);
}

EventDialog::EventDialog(Seam& seam, const char* name, const QString& title, const char* retryMessage)
    : ModalWindow(name, title, seam.Owner(), EnterElsewhere::PressesDefaultButton),
      seam(seam),
      retryMessage(retryMessage) {
  Edit2 = MakeField(this, "Edit2", DiceDigits, 1, 2);
  Edit2->setAccessibleName(QStringLiteral("Antal terninger"));
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Fortryd"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

  connect(Edit2, &QLineEdit::textChanged, this, &EventDialog::Edit2Change);
  connect(Edit2, &FilteredLineEdit::KeyReleased, this, &EventDialog::Edit2KeyUp);
  connect(BitBtn2, &QPushButton::clicked, this, &EventDialog::BitBtn2Click);
}

QLabel* EventDialog::DiceCountLabel() {
  auto* label = new QLabel(QStringLiteral("Antal terninger (2..6):"), this);
  label->setBuddy(Edit2);
  return label;
}

QBoxLayout* EventDialog::ButtonRow() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  return buttons;
}

// Meant to be called once per dialog: a second call would connect the same fields again, and one
// request would then show the help twice.
void EventDialog::ConnectHelp(const QList<FilteredLineEdit*>& fields) {
  QList<FilteredLineEdit*> all = fields;
  all.append(Edit2);
  for (FilteredLineEdit* field : all) {
    connect(field, &FilteredLineEdit::HelpRequested, this, [this] { this->seam.ShowHelp(this); });
  }
}

bool EventDialog::DiceCountValid() const {
  return seam.State().DiceCount >= 1 && seam.State().DiceCount <= MaxDice;
}

void EventDialog::FocusDiceCount() {
  // With the old text selected, the next digit typed replaces it.
  Edit2->selectAll();
  Edit2->setFocus();
}

// Reads the field afresh into the shared state. On false the unusable count stays there and the
// focus is back in the field, so the caller should stop.
bool EventDialog::TakeDiceCount() {
  seam.State().DiceCount = ReadDiceCount(Edit2->text());
  if (DiceCountValid()) return true;
  FocusDiceCount();
  return false;
}

void EventDialog::SetCriteriaEnabled(bool enabled) {
  for (FilteredLineEdit* field : AllCriterionFields()) field->setEnabled(enabled);
}

// Runs on every change of the text, also one made by code, so the shared state follows the field
// before OK is pressed.
void EventDialog::Edit2Change() {
  seam.State().DiceCount = ReadDiceCount(Edit2->text());
  if (!DiceCountValid()) FocusDiceCount();
}

// Relies on Edit2Change having stored the count already, as the text changes before the key is
// released.
void EventDialog::Edit2KeyUp() { SetCriteriaEnabled(DiceCountValid()); }

void EventDialog::BitBtn2Click() {
  // A click that reached the dialog after it closed, in the same pass of the loop as the click or
  // close that closed it: the dialog has answered, and the report of an OK stays.
  if (!isVisible()) return;
  seam.State().CancelFlag = true;
  seam.State().RetryFlag = false;
  // Named with its class on purpose: a plain reject() would reach the override below, which calls
  // this method again without end.
  QDialog::reject();
}

void EventDialog::ShowRetryMessage() { ShowMessage(this, EventDialogUps, retryMessage); }

// Escape and closing the window come here. While RetryFlag is set they only show the message and
// the dialog stays open; the BitBtn2 button skips this test and closes it.
void EventDialog::reject() {
  if (seam.State().RetryFlag) {
    ShowRetryMessage();
    return;
  }
  BitBtn2Click();
}
