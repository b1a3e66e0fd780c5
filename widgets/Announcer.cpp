// The announcement strip.
#include "widgets/Announcer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "widgets/Accessibility.h"

namespace {

constexpr char AnnouncementObjectName[] = "Announcement";
constexpr int AnnouncementShownMillis = 6000;
// How long an announcement waits for its window to become the active one, and how often it looks.
constexpr int AnnouncementWaitMillis = 2000;
constexpr int AnnouncementLookMillis = 40;
constexpr int AnnouncementMargin = 6;

// The lines as one text to speak: each ends in a full stop unless it ends in punctuation.
QString SpokenText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    if (!text.isEmpty()) text += QStringLiteral(" ");
    text += line;
    if (!line.isEmpty() && !QStringLiteral(".:;,!?").contains(line.back())) text += QChar('.');
  }
  return text;
}

class Announcement : public NotificationLabel {
 public:
  explicit Announcement(QWidget* window) : NotificationLabel(window) {
    setObjectName(QString::fromLatin1(AnnouncementObjectName));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    // The colours of a field: readable under any palette, and set off from the window by the frame.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    hide();
    hideTimer.setSingleShot(true);
    connect(&hideTimer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
  }

  void Add(const QStringList& lines) {
    waiting += lines;
    if (asked) return;
    asked = true;
    waited.start();
    QTimer::singleShot(0, this, [this] { ShowWhenActive(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) Place();
    return NotificationLabel::eventFilter(watched, event);
  }

 private:
  void ShowWhenActive() {
    QWidget* window = parentWidget();
    if (!window->isVisible()) {
      waiting.clear();
      asked = false;
      return;
    }
    if (QApplication::activeWindow() != window && !waited.hasExpired(AnnouncementWaitMillis)) {
      QTimer::singleShot(AnnouncementLookMillis, this, [this] { ShowWhenActive(); });
      return;
    }
    // Shown anew each time, even with the same words: a screen reader speaks a notification as it
    // is shown.
    hide();
    // The eye gets the words as the ear does, as one paragraph: a few lines at most at the foot of
    // the window, not a block of the report's lines over the window's charts.
    setText(SpokenText(waiting));
    setAccessibleName(text());
    waiting.clear();
    asked = false;
    Place();
    show();
    raise();
    hideTimer.start(AnnouncementShownMillis);
  }

  // At the window's foot on the right, where the windows' reports and lists, which start on the
  // left, leave room; as wide as its words as far as the window allows, and wrapped there.
  void Place() {
    const QRect room = parentWidget()->rect().marginsRemoved(
        QMargins(AnnouncementMargin, AnnouncementMargin, AnnouncementMargin, AnnouncementMargin));
    const int words = fontMetrics().horizontalAdvance(text());
    const int width = std::min(words + 2 * (margin() + frameWidth()) + 4, room.width());
    const int height = heightForWidth(width);
    setGeometry(room.right() + 1 - width, std::max(room.top(), room.bottom() + 1 - height), width, height);
  }

  QStringList waiting;
  bool asked = false;
  QElapsedTimer waited;
  QTimer hideTimer;
};

}  // namespace

void Announce(QWidget* where, const QStringList& lines) {
  if (!where || lines.isEmpty()) return;
  QWidget* window = where->window();
  auto* strip = dynamic_cast<Announcement*>(
      window->findChild<QLabel*>(QString::fromLatin1(AnnouncementObjectName), Qt::FindDirectChildrenOnly));
  if (!strip) strip = new Announcement(window);
  strip->Add(lines);
}

void Announce(QWidget* where, const LineList& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.append(QString::fromStdString(line));
  Announce(where, texts);
}

void Announce(QWidget* where, const QString& text) {
  if (!text.isEmpty()) Announce(where, QStringList{text});
}
