// Running work after a window's first paint.
#include "widgets/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the application's events until a widget of the window paints, then posts the work and
// goes. Paint events reach no parent, so the watch is on the application for that short while.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> work) : window(window), work(std::move(work)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && window &&
        static_cast<QWidget*>(watched)->window() == window) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        if (window) work();
        deleteLater();
      });
    }
    return false;
  }

 private:
  QPointer<QWidget> window;
  std::function<void()> work;
};

}  // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> work) {
  new FirstPaintWatch(window, std::move(work));
}
