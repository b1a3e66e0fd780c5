// A window at the zoom level as a whole.
#include "widgets/ZoomedWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"

namespace {

// Where a button keeps the size of its picture at the normal level.
constexpr char NormalIconSize[] = "normalIconSize";

// The window manager's frame around window, or a usual one before the window is framed.
QSize FrameOf(const QWidget* window) {
  const QSize frame = window->frameGeometry().size() - window->size();
  return frame.width() > 0 && frame.height() > 0 ? frame : QSize(8, 32);
}

// The least size widget takes: its layout's, or the least it was given.
QSize LeastSize(const QWidget* widget) { return widget->minimumSizeHint().expandedTo(widget->minimumSize()); }

// The layouts in root, the innermost first, laid out again at once: a widget whose text or
// picture changed asks its layout for room only in a later pass of the event loop, and its size
// counts now.
void SettleLayouts(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  const auto depth = [root](const QWidget* w) {
    int d = 0;
    for (; w && w != root; w = w->parentWidget()) ++d;
    return d;
  };
  std::stable_sort(widgets.begin(), widgets.end(),
                   [&depth](const QWidget* a, const QWidget* b) { return depth(a) > depth(b); });
  for (QWidget* w : widgets) {
    if (!w->layout()) continue;
    w->layout()->activate();
    if (!w->isWindow()) w->updateGeometry();
  }
}

}  // namespace

ZoomedWindow* ZoomedWindow::Of(QWidget* surface) {
  auto* zoomed = surface->findChild<ZoomedWindow*>(QString(), Qt::FindDirectChildrenOnly);
  return zoomed ? zoomed : new ZoomedWindow(surface);
}

ZoomedWindow::ZoomedWindow(QWidget* surface) : QObject(surface), surface(surface) {}

void ZoomedWindow::Start(bool scrolls) {
  if (started) return;
  started = true;
  if (surface->testAttribute(Qt::WA_SetFont)) {
    FollowZoom(surface);
  } else {
    FollowZoomInDesktopFont(surface);
  }
  if (scrolls && surface->layout()) {
    // The content takes the surface's layout, and with it every widget the layout holds; the surface
    // keeps only the scroll area. The surface's limits were its layout's: they go with it.
    // The content is in the window before it takes the widgets, so that their Tab order stays.
    scroll = new QScrollArea(surface);
    scroll->setObjectName(QStringLiteral("ContentScroll"));
    const QString title = surface->windowTitle().trimmed();
    scroll->setAccessibleName(title.isEmpty() ? QStringLiteral("Indhold") : title);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setBackgroundRole(surface->backgroundRole());
    scroll->viewport()->setBackgroundRole(surface->backgroundRole());
    content = new QWidget;
    content->setObjectName(QStringLiteral("Content"));
    content->setBackgroundRole(surface->backgroundRole());
    scroll->setWidget(content);
    content->setLayout(surface->layout());
    surface->setMinimumSize(0, 0);
    surface->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* outer = new QVBoxLayout(surface);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    scroll->show();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && content->isAncestorOf(now)) scroll->ensureWidgetVisible(now, 4, 4);
    });
  }
  surface->installEventFilter(this);
  OnLevelChange(surface, [this] { FollowLevel(); });
  ScaleButtons();
}

void ZoomedWindow::SetPreferredSize(QSize normalSize) { preferred = normalSize; }

QWidget* ZoomedWindow::Content() const { return content ? content : surface; }

// A hidden window takes the level when it is shown again.
void ZoomedWindow::FollowLevel() {
  if (!surface->isVisible()) return;
  ScaleButtons();
  Fit();
}

void ZoomedWindow::ScaleButtons() {
  const Zoom& zoom = Zoom::Shared();
  buttonsAt = zoom.Percent();
  for (QAbstractButton* button : surface->findChildren<QAbstractButton*>()) {
    if (qobject_cast<ToolbarButton*>(button) || button->icon().isNull()) continue;
    if (!button->property(NormalIconSize).isValid()) button->setProperty(NormalIconSize, button->iconSize());
    const QSize normal = button->property(NormalIconSize).toSize();
    button->setIconSize(QSize(zoom.Pixels(normal.width()), zoom.Pixels(normal.height())));
  }
  // Names where the content with them still fits the screen, in width and in height: a window whose
  // content scrolls anyway keeps its toolbar low.
  const bool wanted = zoom.Percent() >= NamedButtonsZoom;
  ShowNames(wanted);
  if (!wanted) return;
  SettleLayouts(surface);
  if (!FitsScreen(LeastSize(Content()))) ShowNames(false);
}

void ZoomedWindow::ShowNames(bool shown) {
  for (ToolbarButton* button : surface->findChildren<ToolbarButton*>()) button->Look(shown);
}

// Whether content of size fits the work area, less the window's frame; a surface that is no window
// has the height its window gives it.
bool ZoomedWindow::FitsScreen(QSize size) const {
  const QWidget* window = surface->window();
  const QScreen* screen = window->screen();
  if (!screen) return true;
  const QSize room = screen->availableGeometry().size() - FrameOf(window);
  const int height = surface == window || !surface->isVisible() ? room.height() : surface->height();
  return size.width() <= room.width() && size.height() <= height;
}

void ZoomedWindow::Fit() {
  if (!surface->isWindow()) return;
  fittedAt = Zoom::Shared().Percent();
  const QScreen* screen = surface->screen();
  QWidget* inner = Content();
  SettleLayouts(surface);
  const QSize needs = LeastSize(inner).expandedTo(scroll ? QSize() : surface->minimumSizeHint());
  QSize wanted = preferred.isValid() ? QSize(Zoom::Shared().Pixels(preferred.width()),
                                             Zoom::Shared().Pixels(preferred.height()))
                                     : inner->sizeHint();
  wanted = wanted.expandedTo(needs);
  if (!screen) {
    surface->resize(wanted);
    return;
  }
  const QRect area = screen->availableGeometry();
  const QSize frame = FrameOf(surface);
  const QSize room = area.size() - frame;
  if (scroll) {
    // A scroll bar the content needs takes room beside it.
    const int bar = surface->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    if (needs.width() > room.width()) wanted.rheight() += bar;
    if (needs.height() > room.height()) wanted.rwidth() += bar;
  }
  const QSize size = wanted.boundedTo(room);
  surface->resize(size);
  // Whole on the screen: a window that grew past the work area's edge comes back in.
  if (surface->isVisible()) {
    const QRect outer(surface->frameGeometry().topLeft(), size + frame);
    QPoint moved = outer.topLeft();
    if (outer.right() > area.right()) moved.rx() -= outer.right() - area.right();
    if (outer.bottom() > area.bottom()) moved.ry() -= outer.bottom() - area.bottom();
    moved.rx() = std::max(moved.x(), area.left());
    moved.ry() = std::max(moved.y(), area.top());
    if (moved != outer.topLeft()) surface->move(moved);
  }
}

bool ZoomedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == surface && event->type() == QEvent::Show) {
    const int level = Zoom::Shared().Percent();
    if (buttonsAt != level) ScaleButtons();
    if (surface->isWindow() && fittedAt != level) Fit();
  }
  return QObject::eventFilter(watched, event);
}
