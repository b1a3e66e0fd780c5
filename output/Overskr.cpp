// The heading dialog: Enter moves to OK, OK stores the field, Fortryd restores the heading the
// dialog was opened with, the close box changes nothing.
#include "output/Overskr.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <limits>

#include "output/ReportOutput.h"
#include "widgets/Fonts.h"
#include "widgets/ModalWindow.h"
#include "widgets/Zoom.h"
#include "widgets/ZoomedWindow.h"

TOverskrif::TOverskrif(ReportOutput& output, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral(" Navn eller overskrift til udskrifter: "), this)),
      Edit1(new QLineEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("&Fortryd"), this)) {
  output.AttachHeadingDialog(this);
  setObjectName("Overskrif");
  setWindowTitle(QStringLiteral("   Overskrift"));
  setModal(true);
  setFont(CourierNew(13));
  AddZoomKeys(this);

  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Edit1->setObjectName("Edit1");
  Label1->setBuddy(Edit1);
  Edit1->setMaxLength(std::numeric_limits<int>::max());
  Edit1->installEventFilter(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2->setObjectName("BitBtn2");
  connect(BitBtn1, &QPushButton::clicked, this, &TOverskrif::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TOverskrif::BitBtn2Click);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Edit1);
  layout->addLayout(buttons);
  setTabOrder(Edit1, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);
  // At the zoom level, within the screen; where the screen is too narrow for the label, it scrolls.
  ZoomedWindow::Of(this)->Start(true);
}

void TOverskrif::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
  if (!event->spontaneous()) StartNewUndoHistories(this);
}

void TOverskrif::FormActivate() {
  Edit1->setFocus();
  SavedHeadingText = Edit1->text().toStdString();
}

bool TOverskrif::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress)
    return Edit1KeyPress(static_cast<QKeyEvent*>(event));
  return QDialog::eventFilter(watched, event);
}

// Enter never closes the dialog from the field: it moves the focus to OK and is discarded.
bool TOverskrif::Edit1KeyPress(QKeyEvent* event) {
  // Qt::Key_Return is the main key and Qt::Key_Enter the one on the keypad. False lets the field
  // handle any other key as usual.
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  BitBtn1->setFocus();
  // True ends the event here; QDialog would otherwise answer Enter by clicking its default button.
  return true;
}

// Escape presses Fortryd; the close box (closeEvent) only rejects.
void TOverskrif::keyPressEvent(QKeyEvent* event) {
  // QDialog answers Escape with a plain reject(), which would bypass BitBtn2Click and leave
  // heading unset from the saved copy.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    BitBtn2->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TOverskrif::BitBtn1Click() {
  heading = Edit1->text().toStdString();
  accept();
}

void TOverskrif::BitBtn2Click() {
  heading = SavedHeadingText;
  reject();
}
