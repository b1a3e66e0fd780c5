// The shared modal message box.
#include "widgets/Messages.h"

#include <QMessageBox>
#include <QString>
#include <QVariant>

namespace {

// Ties the two caption functions together: one stores the caption on a window under this name, the
// other looks it up.
constexpr const char* CaptionProperty = "messageCaption";

}  // namespace

void ShowMessage(QWidget* parent, std::string_view caption, std::string_view text) {
  QMessageBox box(parent);
  box.setObjectName("MessageBox");
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  // Without this, Qt's automatic detection could take text such as <b> for markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

std::string MessageCaption(const QWidget* widget) {
  // Climbs from the widget's window through its parents, so a dialog with no caption takes its
  // owner's; null skips the loop.
  for (const QWidget* at = widget ? widget->window() : nullptr; at; at = at->parentWidget()) {
    const QVariant caption = at->property(CaptionProperty);
    // A property never set reads as invalid; an empty caption is valid and ends the search.
    if (caption.isValid()) return caption.toString().toStdString();
  }
  return std::string(ReportUps);
}

void SetMessageCaption(QWidget* window, std::string_view caption) {
  window->setProperty(CaptionProperty,
                      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}
