// The one-event dialog.
#include "dialogs/Unit3.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "app/FilteredLineEdit.h"
#include "app/Icons.h"
#include "app/Messages.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "report/Unit2.h"

namespace {

const QString DiceDigits = QStringLiteral("23456");
const QString PatternCharacters = QStringLiteral("-/0123456abcdefghijklmnopqrstuvwxyz");
const QString ListCharacters = QStringLiteral(",.0123456789");
const QString PipDigits = QStringLiteral("123456");
constexpr int ListLength = 15;

// The dice count typed in the field: its digit, or 0 for an empty field.
int ReadDiceCount(const QString& text) {
  if (text.size() != 1 || !text.at(0).isDigit()) return 0;
  return text.at(0).digitValue();
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// Wide enough for characters digits of the field's font, plus its frame.
void SetWidthInCharacters(QLineEdit* edit, int characters) {
  const QFontMetrics metrics(edit->font());
  edit->setFixedWidth(metrics.horizontalAdvance(QString(characters, QChar('0'))) + 16);
}

}  // namespace

TForm3::TForm3(Program& program)
    : QDialog(program.form1,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program(program) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Én hændelse"));

  Edit2 = new FilteredLineEdit(DiceDigits, 1, this);
  Edit1 = new FilteredLineEdit(PatternCharacters, 0, this);
  Edit3 = new FilteredLineEdit(ListCharacters, ListLength, this);
  Edit4 = new FilteredLineEdit(ListCharacters, ListLength, this);
  Edit5 = new FilteredLineEdit(ListCharacters, ListLength, this);
  Edit6 = new FilteredLineEdit(PipDigits, 1, this);
  Edit7 = new FilteredLineEdit(PipDigits, 1, this);
  SpeedButton1 = new QToolButton(this);
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn2 = new QPushButton(QStringLiteral("Fortryd"), this);
  BuildLayout();

  connect(Edit2, &QLineEdit::textChanged, this, &TForm3::Edit2Change);
  connect(Edit2, &FilteredLineEdit::KeyReleased, this, &TForm3::Edit2KeyUp);
  for (FilteredLineEdit* field : CriterionFields()) {
    connect(field, &FilteredLineEdit::KeyAccepted, this, &TForm3::CriterionKeyPress);
  }
  QList<FilteredLineEdit*> fields = CriterionFields();
  fields.append(Edit2);
  for (FilteredLineEdit* field : fields) {
    connect(field, &FilteredLineEdit::HelpRequested, this, [this] { this->program.ShowHelp(this); });
  }
  connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm3::SpeedButton1Click);
}

void TForm3::BuildLayout() {
  const std::pair<FilteredLineEdit*, const char*> names[] = {
      {Edit1, "Edit1"}, {Edit2, "Edit2"}, {Edit3, "Edit3"}, {Edit4, "Edit4"},
      {Edit5, "Edit5"}, {Edit6, "Edit6"}, {Edit7, "Edit7"}};
  for (const auto& [edit, name] : names) edit->setObjectName(QString::fromLatin1(name));
  SetWidthInCharacters(Edit2, 2);
  SetWidthInCharacters(Edit1, 30);
  for (QLineEdit* edit : {Edit3, Edit4, Edit5}) SetWidthInCharacters(edit, ListLength + 1);
  for (QLineEdit* edit : {Edit6, Edit7}) SetWidthInCharacters(edit, 2);

  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setIcon(EraserIcon());
  SpeedButton1->setIconSize(QSize(24, 24));
  SpeedButton1->setToolTip(QStringLiteral("Rens felterne"));
  SpeedButton1->setAutoRaise(true);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setAutoDefault(false);

  auto* grid = new QGridLayout;
  int row = 0;
  auto addRow = [&](const QString& label, QWidget* field, int columnSpan = 1) {
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(field, row, 1, 1, columnSpan, Qt::AlignLeft);
    ++row;
  };
  addRow(QStringLiteral("Antal terninger (2..6):"), Edit2);
  addRow(QStringLiteral("Øjental:"), Edit1, 3);
  addRow(QStringLiteral("Øjentalsum:"), Edit3, 3);
  addRow(QStringLiteral("Variation:"), Edit4, 3);
  addRow(QStringLiteral("Bredde:"), Edit5, 3);
  addRow(QStringLiteral("Øjental. Max:"), Edit6);
  grid->addWidget(new QLabel(QStringLiteral("Min:"), this), row - 1, 2, Qt::AlignRight);
  grid->addWidget(Edit7, row - 1, 3, Qt::AlignLeft);
  grid->setColumnStretch(3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SpeedButton1);
  buttons->addStretch(1);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(Edit2, Edit1);
  setTabOrder(Edit1, Edit3);
  setTabOrder(Edit3, Edit4);
  setTabOrder(Edit4, Edit5);
  setTabOrder(Edit5, Edit6);
  setTabOrder(Edit6, Edit7);
  setTabOrder(Edit7, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);
  setTabOrder(BitBtn2, SpeedButton1);
}

QList<FilteredLineEdit*> TForm3::CriterionFields() const {
  return {Edit1, Edit3, Edit4, Edit5, Edit6, Edit7};
}

bool TForm3::DiceCountValid() const { return program.state.DiceCount >= 1 && program.state.DiceCount <= 6; }

bool TForm3::AnyCriterionGiven() const {
  for (const FilteredLineEdit* field : CriterionFields()) {
    if (IsGiven(Utf8(field->text()))) return true;
  }
  return false;
}

void TForm3::FocusDiceCount() {
  Edit2->selectAll();
  Edit2->setFocus();
}

void TForm3::SetCriteriaEnabled(bool enabled) {
  for (FilteredLineEdit* field : CriterionFields()) field->setEnabled(enabled);
}

void TForm3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void TForm3::FormActivate() {
  AppState& s = program.state;
  BitBtn1->setEnabled(DiceCountValid() && AnyCriterionGiven());
  s.CancelFlag = false;
  s.RetryFlag = false;
  if (s.DiceCount == 0) Edit2->clear();
  SetCriteriaEnabled(DiceCountValid());
  Edit2->setFocus();
}

void TForm3::Edit2Change() {
  program.state.DiceCount = ReadDiceCount(Edit2->text());
  if (!DiceCountValid()) FocusDiceCount();
}

void TForm3::Edit2KeyUp() { SetCriteriaEnabled(DiceCountValid()); }

void TForm3::CriterionKeyPress() { BitBtn1->setEnabled(DiceCountValid()); }

void TForm3::BitBtn1Click() {
  AppState& s = program.state;
  s.DiceCount = ReadDiceCount(Edit2->text());
  if (!DiceCountValid()) {
    FocusDiceCount();
    return;
  }
  EventSpec& event = s.WorkingEvent;
  event.PatternText = Utf8(Edit1->text());
  event.SumText = Utf8(Edit3->text());
  event.VariationText = Utf8(Edit4->text());
  event.WidthText = Utf8(Edit5->text());
  event.MaxText = Utf8(Edit6->text());
  event.MinText = Utf8(Edit7->text());
  s.RetryFlag = !AnyCriterionGiven();
  if (s.RetryFlag) {
    ShowMessage(this, "  Ups", " Du skal udfylde et af felterne ");
    return;
  }
  accept();
}

void TForm3::BitBtn2Click() {
  program.state.CancelFlag = true;
  program.state.RetryFlag = false;
  program.form2->Memo1->clear();
  QDialog::reject();
}

void TForm3::reject() { BitBtn2Click(); }

void TForm3::SpeedButton1Click() {
  for (FilteredLineEdit* field : CriterionFields()) field->clear();
}
