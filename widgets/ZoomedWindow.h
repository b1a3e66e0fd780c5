// A window at the shared zoom level (widgets/Zoom.h) as a whole: its own font, when it has one, and
// the pictures of its buttons follow the level; its toolbar buttons show their commands' names under
// their pictures from NamedButtonsZoom on, where the screen has room for them; and a window grows
// with its content up to the screen's work area, beyond which its content scrolls and the widget
// that has the focus is scrolled into view, so the keyboard reaches whatever does not fit.
#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

// The least level at which the toolbars' buttons show their commands' names.
inline constexpr int NamedButtonsZoom = 150;

class ZoomedWindow : public QObject {
  Q_OBJECT

 public:
  // The zoom of surface, a window or a widget that fills one (the result window); made the first time
  // it is asked for. It follows nothing before Start.
  static ZoomedWindow* Of(QWidget* surface);

  // From now on surface's own font (when it has set one) and its buttons follow the level. With
  // scroll, its content (what its layout holds) goes into a scroll area that shows scroll bars only
  // where the content does not fit. Starting again does nothing.
  void Start(bool scroll);
  bool Started() const { return started; }

  // The size the window takes at the normal level where the screen has room; at another level it
  // takes that size scaled. Without one, the window takes the size its content asks for.
  void SetPreferredSize(QSize normalSize);
  // Sizes the window for the level: the preferred size, but at least what its content needs and at
  // most the screen's work area, and keeps it on the screen. A widget that is no window is not sized.
  void Fit();

  // The scroll area the content went into; null without one.
  QScrollArea* ScrollArea() const { return scroll; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ZoomedWindow(QWidget* surface);

  void FollowLevel();
  void ScaleButtons();
  void ShowNames(bool shown);
  bool FitsScreen(QSize size) const;
  QWidget* Content() const;

  QWidget* surface;
  QScrollArea* scroll = nullptr;
  QWidget* content = nullptr;  // what the scroll area shows
  QSize preferred;             // at the normal level; invalid: the content's own size
  int fittedAt = 0;
  int buttonsAt = 0;  // the level the buttons were last scaled for
  bool started = false;
};
