// The shared modal message box.
#include "widgets/Messages.h"

#include <QMessageBox>
#include <QString>

// Runs a box that lives on the stack, so it is gone when the call returns.
void ShowMessage(QWidget* parent, std::string_view caption, std::string_view text) {
  QMessageBox box(parent);
  box.setObjectName("MessageBox");
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  // By default Qt guesses the format, and text resembling markup would lose its tags.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}
