// What a screen reader is told beyond Qt's own accessible interfaces, as Orca hears it through
// Qt's AT-SPI bridge: a label with the role Notification for the announcements
// (widgets/Announcer.h), a slider whose value is told as text, and window titles without the
// blanks that pad them on the screen.
#pragma once

#include <QLabel>
#include <QSlider>
#include <QStringList>

// Puts the interfaces in place; again does nothing. Needs the QApplication, and comes before the
// windows, whose titles are then told without their padding: "   Zerbo;   Version" is named
// "Zerbo; Version" while its caption stays as it is.
void InstallAccessibility();

// A label whose interface has the role Notification, its accessible name as its text. Orca speaks
// such a label each time it is shown, wherever the focus is.
class NotificationLabel : public QLabel {
 public:
  explicit NotificationLabel(QWidget* parent);
};

// A slider whose value a screen reader is told as text: valueTexts[value - minimum]. A new value is
// announced while the slider has the focus (Qt's bridge passes the value on only as a number).
class SpokenSlider : public QSlider {
 public:
  SpokenSlider(const QStringList& valueTexts, Qt::Orientation orientation, QWidget* parent);

  // The text of the slider's value; empty for a value without one.
  QString ValueText() const;

 private:
  QStringList valueTexts;
};
