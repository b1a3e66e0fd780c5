// F6, PageUp/PageDown and Ctrl+R beside the Tab order.
#include "widgets/KeyboardRoutes.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QChartView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace {

// F6 comes in through two shortcuts that call Move, which collects the stops afresh at each press,
// so widgets hidden or disabled meanwhile drop out. The other keys come in through eventFilter,
// which Attach installs on the fields and toolbar buttons. The filter also records the last
// focused field in lastField, and Move reads it to return there. ClearsFields keeps its list as a
// property on the button itself, where the filter finds it for Ctrl+R.
constexpr char ClearedFieldsProperty[] = "clearedFields";

// isVisible is also false when a parent is hidden, so a field on a hidden page does not count.
bool Showing(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

// The reports and charts a user reads: memos, text views and charts.
bool IsReport(const QWidget* w) {
  return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QChartView*>(w);
}

// The buttons that show a command: the toolbars' and "Rens felterne".
bool IsToolbarButton(const QWidget* w) {
  const auto* button = qobject_cast<const QToolButton*>(w);
  return button && button->defaultAction();
}

// The report, chart or toolbar button that holds w, if any.
QWidget* HolderOf(QWidget* w, const QList<QWidget*>& stops) {
  // The focus may lie in a child of a stop, so the search climbs the parents, up to the enclosing
  // window at most.
  for (QWidget* at = w; at; at = at->parentWidget()) {
    if (stops.contains(at)) return at;
    if (at->isWindow()) break;
  }
  return nullptr;
}

}  // namespace

void ClearsFields(QAbstractButton* button, const QList<QWidget*>& fields) {
  // Stored as a QObjectList because eventFilter reads the property back as that type; another list
  // type there would come back empty.
  QObjectList objects;
  for (QWidget* field : fields) objects.append(field);
  button->setProperty(ClearedFieldsProperty, QVariant::fromValue(objects));
}

KeyboardRoutes::KeyboardRoutes(QWidget* window) : QObject(window), window(window) {
  auto* next = new QShortcut(QKeySequence(Qt::Key_F6), window);
  auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
  connect(next, &QShortcut::activated, this, [this] { Move(true); });
  connect(previous, &QShortcut::activated, this, [this] { Move(false); });
}

// Widgets made after this call are not watched until the next one, so it may be called repeatedly.
void KeyboardRoutes::Attach() {
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    // Removing first leaves one filter per field after repeated calls, and the filter installed
    // last is asked first.
    field->removeEventFilter(this);
    field->installEventFilter(this);
  }
  for (QToolButton* button : window->findChildren<QToolButton*>()) {
    if (!IsToolbarButton(button)) continue;
    button->removeEventFilter(this);
    button->installEventFilter(this);
  }
}

QList<QAbstractButton*> KeyboardRoutes::ToolbarButtons() const {
  QList<QAbstractButton*> buttons;
  for (QToolButton* button : window->findChildren<QToolButton*>()) {
    // findChildren also reaches into dialogs owned by the window; the window() test keeps their
    // buttons out.
    if (IsToolbarButton(button) && Showing(button) && button->window() == window) buttons.append(button);
  }
  return buttons;
}

// The fields' stop is null: it stands for the field that had the focus last.
QList<QWidget*> KeyboardRoutes::Stops() const {
  QList<QWidget*> stops;
  bool hasFields = false;
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    hasFields = hasFields || (Showing(field) && field->window() == window);
  }
  if (hasFields) stops.append(nullptr);
  // The reports and charts as they are read: from the top, and from the left.
  QList<QWidget*> reports;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // A report placed directly inside another is no stop of its own.
    if (IsReport(w) && Showing(w) && w->window() == window && !IsReport(w->parentWidget())) reports.append(w);
  }
  // Positions are mapped to the window because reports may have different parents. Reports at
  // (300,0), (0,200) and (0,0) come out as (0,0), (300,0), (0,200).
  std::stable_sort(reports.begin(), reports.end(), [this](const QWidget* a, const QWidget* b) {
    const QPoint pa = a->mapTo(window, QPoint(0, 0));
    const QPoint pb = b->mapTo(window, QPoint(0, 0));
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  stops.append(reports);
  const QList<QAbstractButton*> toolbar = ToolbarButtons();
  // One button stands for the whole toolbar and must stay last: Move takes the last stop as the
  // toolbar's.
  if (!toolbar.isEmpty()) stops.append(toolbar.first());
  return stops;
}

void KeyboardRoutes::Move(bool forward) {
  const QList<QWidget*> stops = Stops();
  if (stops.isEmpty()) return;
  QWidget* focus = window->focusWidget();
  // This is 0 when the window has a usable field, otherwise -1.
  qsizetype at = stops.indexOf(nullptr);  // in a field, or nowhere yet
  if (focus) {
    if (IsToolbarButton(focus)) {
      at = stops.size() - 1;
    } else if (QWidget* holder = HolderOf(focus, stops)) {
      at = stops.indexOf(holder);
    }
  }
  const qsizetype count = stops.size();
  // Adding count - 1 steps back without a negative remainder. With four stops, back from 0 gives
  // (0 + 3) % 4 = 3, and forward from 3 gives 0. An unknown position starts at stop 0 in either
  // direction.
  const qsizetype to = at < 0 ? 0 : (at + (forward ? 1 : count - 1)) % count;
  QWidget* target = stops[to];
  if (!target) {
    // lastField turns null by itself when the field is deleted; a hidden or disabled one is passed
    // over too.
    if (lastField && Showing(lastField)) {
      lastField->setFocus(Qt::TabFocusReason);
    } else {
      // The first field in the Tab order.
      for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (qobject_cast<QLineEdit*>(w) && Showing(w) && w->window() == window) {
          w->setFocus(Qt::TabFocusReason);
          break;
        }
      }
    }
    return;
  }
  target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void KeyboardRoutes::ScrollReports(bool down) const {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    auto* report = qobject_cast<QAbstractScrollArea*>(w);
    // A chart view is a scroll area as well, but the page keys leave it alone.
    if (!report || !Showing(report) || qobject_cast<QChartView*>(w) || !IsReport(w)) continue;
    report->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                    : QAbstractSlider::SliderPageStepSub);
  }
}

bool KeyboardRoutes::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field && event->type() == QEvent::FocusIn) lastField = field;
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);

  if (field) {
    if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
      ScrollReports(key->key() == Qt::Key_PageDown);
      return true;
    }
    if (key->key() == Qt::Key_R && key->modifiers() == Qt::ControlModifier) {
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button without the property gives an empty list and so never matches.
        const QObjectList cleared = button->property(ClearedFieldsProperty).value<QObjectList>();
        if (cleared.contains(field) && Showing(button)) {
          button->click();
          return true;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

  // In the toolbar: Left and Right go along it, Enter presses the button like Space.
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (button && IsToolbarButton(button)) {
    const QList<QAbstractButton*> buttons = ToolbarButtons();
    const qsizetype at = buttons.indexOf(button);
    if (at >= 0 && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
      // Wraps round as in Move: with four buttons, Left from the first gives (0 + 3) % 4 = 3, the
      // last.
      const qsizetype step = key->key() == Qt::Key_Right ? 1 : buttons.size() - 1;
      buttons[(at + step) % buttons.size()]->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      button->click();
      // Ends the key here; passed on, it could press the button a second time through
      // ModalWindow's own filter.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
