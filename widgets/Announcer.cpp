// The announcement strip.
#include "widgets/Announcer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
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
// The strip covers at most this share of its window's height (but always two lines): a long answer
// at a large zoom level on a small screen would otherwise hide the window for the seconds it shows.
constexpr int AnnouncementHeightShare = 4;
constexpr QChar Ellipsis(0x2026);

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
  // A new zoom level while the words stand: the strip takes the room they need in the new font.
  void changeEvent(QEvent* event) override {
    NotificationLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && isVisible()) Place();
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
    words = SpokenText(waiting);
    setAccessibleName(words);
    waiting.clear();
    asked = false;
    Place();
    show();
    raise();
    hideTimer.start(AnnouncementShownMillis);
  }

  // At the window's foot on the right, where the windows' reports and lists, which start on the
  // left, leave room; as wide as its words as far as the window allows, and wrapped there. Words
  // that need more than the strip's greatest height are cut after a word and end in "…"; the
  // screen reader is told them all, and the report holds them.
  void Place() {
    const QRect room = parentWidget()->rect().marginsRemoved(
        QMargins(AnnouncementMargin, AnnouncementMargin, AnnouncementMargin, AnnouncementMargin));
    const int chrome = 2 * (margin() + frameWidth());
    const int width = std::min(fontMetrics().horizontalAdvance(words) + chrome + 4, room.width());
    const int highest =
        std::max(2 * fontMetrics().lineSpacing() + chrome, room.height() / AnnouncementHeightShare);
    setText(Shown(width, highest));
    const int height = std::min(heightForWidth(width), room.height());
    setGeometry(room.right() + 1 - width, std::max(room.top(), room.bottom() + 1 - height), width, height);
  }

  // The words, or the longest start of them up to a blank with "…" after it, that the strip holds
  // within highest at width.
  QString Shown(int width, int highest) {
    const auto fits = [&](const QString& shown) {
      setText(shown);
      return heightForWidth(width) <= highest;
    };
    if (fits(words)) return words;
    QList<qsizetype> blanks;
    for (qsizetype i = words.indexOf(QChar(' ')); i > 0; i = words.indexOf(QChar(' '), i + 1))
      blanks.append(i);
    const auto cut = [&](qsizetype k) { return words.left(blanks[k]) + QChar(' ') + Ellipsis; };
    // The number of starts that fit, found by halving: the starts grow with k.
    qsizetype low = 0;
    qsizetype high = blanks.size();
    while (low < high) {
      const qsizetype mid = (low + high) / 2;
      if (fits(cut(mid))) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    return low > 0 ? cut(low - 1) : QString(Ellipsis);
  }

  QString words;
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
