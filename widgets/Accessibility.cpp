// The kit's accessible interfaces and the window titles as a screen reader hears them.
#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "widgets/Announcer.h"

namespace {

class NotificationInterface : public QAccessibleWidget {
 public:
  explicit NotificationInterface(QWidget* label) : QAccessibleWidget(label, QAccessible::Notification) {}
};

class SpokenSliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpokenSliderInterface(SpokenSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? Slider()->ValueText() : QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return Slider()->value(); }
  void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Slider()->maximum(); }
  QVariant minimumValue() const override { return Slider()->minimum(); }
  QVariant minimumStepSize() const override { return Slider()->singleStep(); }

 private:
  SpokenSlider* Slider() const { return static_cast<SpokenSlider*>(widget()); }
};

// The kit's widgets by their type. A widget that is being destroyed has lost its kit type by the
// time its base class's destructor runs, and gets none of these.
QAccessibleInterface* KitInterface(const QString&, QObject* object) {
  if (auto* label = dynamic_cast<NotificationLabel*>(object)) return new NotificationInterface(label);
  if (auto* slider = dynamic_cast<SpokenSlider*>(object)) return new SpokenSliderInterface(slider);
  return nullptr;
}

constexpr char TitleNameProperty[] = "titleAccessibleName";

// A window whose title is padded with blanks is named by its title without them, unless it has a
// name of its own.
void NameAfterTitle(QWidget* window) {
  const QString title = window->windowTitle();
  const QString spoken = title.simplified();
  const QString name = window->accessibleName();
  if (!name.isEmpty() && name != window->property(TitleNameProperty).toString()) return;
  const QString wanted = spoken == title ? QString() : spoken;
  window->setProperty(TitleNameProperty, wanted);
  if (name != wanted) window->setAccessibleName(wanted);
}

class TitleNames : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) NameAfterTitle(widget);
    }
    return QObject::eventFilter(watched, event);
  }
};

// Events of the base class's constructor may have given widget the base class's interface; the
// next question gets its own.
template <typename Interface>
void DropBaseInterface(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  if (face && !dynamic_cast<Interface*>(face))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

}  // namespace

void InstallAccessibility() {
  // Held by the application; a new application gets everything again.
  static QPointer<TitleNames> installed;
  if (installed || !qApp) return;
  // The factory that came last is asked first: after the application's, which answers for the
  // base classes.
  QAccessible::removeFactory(KitInterface);
  QAccessible::installFactory(KitInterface);
  installed = new TitleNames(qApp);
  qApp->installEventFilter(installed);
  for (QWidget* window : QApplication::topLevelWidgets()) NameAfterTitle(window);
}

NotificationLabel::NotificationLabel(QWidget* parent) : QLabel(parent) {
  InstallAccessibility();
  DropBaseInterface<NotificationInterface>(this);
}

SpokenSlider::SpokenSlider(const QStringList& valueTexts, Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent), valueTexts(valueTexts) {
  InstallAccessibility();
  DropBaseInterface<SpokenSliderInterface>(this);
  connect(this, &QSlider::valueChanged, this, [this] {
    if (hasFocus()) Announce(this, ValueText());
  });
}

QString SpokenSlider::ValueText() const { return valueTexts.value(value() - minimum()); }
