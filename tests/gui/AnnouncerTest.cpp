// The announcements (widgets/Announcer.h) as a screen reader meets them: a notification with the
// answer's words as its name, shown anew for each answer, after the focus has moved, in the window
// the answer was made in, and once that window is the active one.
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/Announcer.h"

namespace {

// The widgets shown and focused, in order: Qt tells a screen reader of each as it happens (the
// offscreen platform has no bridge to listen to).
struct Told {
  QEvent::Type type;
  QObject* object;
};

class Recorder : public QObject {
 public:
  QList<Told> events;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::FocusIn)
      events.append({event->type(), watched});
    return QObject::eventFilter(watched, event);
  }
};

Recorder& Events() {
  static Recorder recorder;
  return recorder;
}

// A window with two fields, shown and active.
struct Window {
  Window() {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    dialog.resize(400, 200);
    dialog.show();
  }
  QDialog dialog;
  QLineEdit* first = new QLineEdit(&dialog);
  QLineEdit* second = new QLineEdit(&dialog);
};

QLabel* StripOf(QWidget* window) { return window->findChild<QLabel*>(QStringLiteral("Announcement")); }

qsizetype IndexOf(QEvent::Type type, const QObject* object) {
  const QList<Told>& events = Events().events;
  for (qsizetype i = 0; i < events.size(); ++i) {
    if (events[i].type == type && events[i].object == object) return i;
  }
  return -1;
}

}  // namespace

class AnnouncerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PrepareWindowTests();
    qApp->installEventFilter(&Events());
  }
  void cleanupTestCase() { qApp->removeEventFilter(&Events()); }
  void init() { Events().events.clear(); }

  void anAnswerIsANotificationWithItsWords() {
    Window w;
    QVERIFY(WaitForKeyWindow(&w.dialog));
    w.first->setFocus();
    Announce(w.first, QStringList{"P(A): 6/36= 1/6 ( 0.167 )", "P(B): 11/36 ( 0.306 )"});
    QLabel* strip = StripOf(&w.dialog);
    QVERIFY(strip);
    QTRY_VERIFY(strip->isVisible());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(strip);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), QString("P(A): 6/36= 1/6 ( 0.167 ). P(B): 11/36 ( 0.306 )."));
    QVERIFY(!face->state().focusable);
    // The eye sees the same words as one paragraph inside the window at its foot; the focus stays.
    QCOMPARE(strip->text(), face->text(QAccessible::Name));
    QVERIFY(w.dialog.rect().contains(strip->geometry()));
    QVERIFY(strip->geometry().bottom() > w.dialog.height() / 2);
    QCOMPARE(QApplication::focusWidget(), w.first);
    QVERIFY(IndexOf(QEvent::Show, strip) >= 0);
  }

  // A screen reader speaks a notification as it is shown: the same words twice are shown twice.
  void eachAnswerIsShownAnew() {
    Window w;
    QVERIFY(WaitForKeyWindow(&w.dialog));
    for (int k = 0; k < 2; ++k) {
      Announce(&w.dialog, QStringLiteral("136: Ja"));
      QTRY_VERIFY(IndexOf(QEvent::Show, StripOf(&w.dialog)) >= 0);
      Events().events.remove(IndexOf(QEvent::Show, StripOf(&w.dialog)));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(StripOf(&w.dialog))->text(QAccessible::Name),
             QString("136: Ja."));
  }

  // A checked throw passes the focus on to the next field; the answer is told after the new
  // field, so it is what a screen reader says last.
  void theAnswerComesAfterTheFocusMoves() {
    Window w;
    QVERIFY(WaitForKeyWindow(&w.dialog));
    w.first->setFocus();
    Events().events.clear();
    w.second->setFocus();
    Announce(w.first, QStringLiteral("136: Ja"));
    QTRY_VERIFY(IndexOf(QEvent::Show, StripOf(&w.dialog)) >= 0);
    const qsizetype focus = IndexOf(QEvent::FocusIn, w.second);
    QVERIFY(focus >= 0);
    QVERIFY(focus < IndexOf(QEvent::Show, StripOf(&w.dialog)));
  }

  // A report made as its dialog closes is told once the window under it is active again.
  void theWindowIsActiveFirst() {
    Window w;
    Window other;
    other.dialog.activateWindow();
    QVERIFY(WaitForKeyWindow(&other.dialog));
    Announce(&w.dialog, QStringLiteral("Sandsynlighed: 27/216= 1/8 ( 0.125 )"));
    QTest::qWait(100);
    QVERIFY(!StripOf(&w.dialog)->isVisible());
    w.dialog.activateWindow();
    QVERIFY(WaitForKeyWindow(&w.dialog));
    QTRY_VERIFY(StripOf(&w.dialog)->isVisible());
    QVERIFY(!StripOf(&other.dialog));
  }

  // A long answer in a small window (a large zoom level on a small screen) takes at most a quarter
  // of its window, or two lines: the eye gets its start cut after a word, the ear all of it.
  void aLongAnswerLeavesTheWindowInSight() {
    Window w;
    w.dialog.resize(300, 240);
    QVERIFY(WaitForKeyWindow(&w.dialog));
    const QStringList block{"Antal kast: 2000",
                            "Antal forekomster af A: 320",
                            "90%-konfidensinterval: 0.147 .. 0.174",
                            "Antal forekomster af B: 345",
                            "90%-konfidensinterval: 0.159 .. 0.186",
                            "Antal forekomster af A*B: 0",
                            "90%-konfidensinterval: 0.000 .. 0.001"};
    Announce(&w.dialog, block);
    QLabel* strip = StripOf(&w.dialog);
    QTRY_VERIFY(strip->isVisible());
    const QString spoken = strip->accessibleName();
    QVERIFY(spoken.startsWith("Antal kast: 2000. Antal forekomster af A: 320."));
    QVERIFY(spoken.endsWith("0.000 .. 0.001."));
    const int twoLines = 2 * strip->fontMetrics().lineSpacing() + 2 * (strip->margin() + strip->frameWidth());
    QVERIFY2(strip->height() <= std::max(twoLines, w.dialog.height() / 4),
             qPrintable(QString::number(strip->height())));
    QVERIFY(strip->text().endsWith(QString(" ") + QChar(0x2026)));
    QVERIFY(spoken.startsWith(strip->text().chopped(2)));
    QVERIFY(w.dialog.rect().contains(strip->geometry()));
    // In a window that holds them, the eye gets all the words again.
    w.dialog.resize(1200, 600);
    QTRY_COMPARE(strip->text(), spoken);
  }

  // The zoom keys pressed while the words stand: the strip grows with its font and holds them.
  void aNewFontWhileShownKeepsTheWordsWhole() {
    Window w;
    w.dialog.resize(600, 400);
    QVERIFY(WaitForKeyWindow(&w.dialog));
    Announce(&w.dialog, QStringLiteral("Sandsynlighed: 27/216= 1/8 ( 0.125 )"));
    QLabel* strip = StripOf(&w.dialog);
    QTRY_VERIFY(strip->isVisible());
    const QSize before = strip->size();
    QFont font = w.dialog.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    w.dialog.setFont(font);
    QTRY_VERIFY(strip->width() > before.width());
    QCOMPARE(strip->text(), strip->accessibleName());
    QVERIFY(strip->height() >= strip->heightForWidth(strip->width()));
    QVERIFY(strip->width() >= strip->fontMetrics().horizontalAdvance(strip->text()));
    QVERIFY(w.dialog.rect().contains(strip->geometry()));
  }

  void aClosedWindowTellsNothing() {
    Window w;
    QVERIFY(WaitForKeyWindow(&w.dialog));
    Announce(&w.dialog, QStringLiteral("Tabellen er kopieret til Klippebordet"));
    w.dialog.hide();
    QTest::qWait(50);
    QVERIFY(!StripOf(&w.dialog)->isVisible());
    QCOMPARE(IndexOf(QEvent::Show, StripOf(&w.dialog)), -1);
    Announce(&w.dialog, QStringList());
    Announce(nullptr, QStringLiteral("intet"));
  }
};

ZERBO_TEST_MAIN(AnnouncerTest)
#include "AnnouncerTest.moc"
