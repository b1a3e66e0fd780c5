// The size of the program's text, for a projector or for low vision: one zoom level for the whole
// program, kept for the rest of the run and nowhere else. Ctrl+plus (also Ctrl+= and the keypad's
// plus), Ctrl+minus, Ctrl+0 and Ctrl+wheel change it in every window that has the zoom keys. The
// application's font follows it, for the menus, the message boxes and Qt's own dialogs; a window's
// text follows it in the window's turn (OnLevelChange), in the window's own font or the desktop's
// (FollowZoom, FollowZoomInDesktopFont), each widget keeping its face, so fixed-pitch columns stay
// aligned; the charts draw their text at it.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The levels in percent of the normal size, smallest first. Between the smallest and the largest no
// key can make the text vanish or leave the window.
inline constexpr int ZoomLevels[] = {60, 70, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
inline constexpr int NormalZoom = 100;

class Zoom : public QObject {
  Q_OBJECT

 public:
  // The program's one level.
  static Zoom& Shared();

  int Percent() const { return percent; }
  // One level larger or smaller, never beyond the largest or the smallest.
  void In();
  void Out();
  // Back to the normal size.
  void Reset();

  // normal, a font at the normal size, at the current level: its pixel or point size scaled, its
  // face, weight and pitch kept.
  QFont Scaled(const QFont& normal) const;
  // A length in pixels at the normal size, at the current level.
  double Scaled(double normal) const { return normal * percent / NormalZoom; }
  int Pixels(int normal) const;

  // The desktop's font, as the application had it before the level scaled it: the normal size of
  // the program's text.
  QFont DesktopFont() const;

  // Runs follow at every later change of the level, in the turn of widget's window (OnLevelChange).
  void Follow(QWidget* widget, std::function<void()> follow);
  // The windows still to take the level; none once every window has.
  bool TurnsPending() const { return !turns.isEmpty(); }

 signals:
  // The application's font is at the new level already; the windows take it in their turns after.
  void Changed(int percent);

 private:
  struct Follower {
    QPointer<QWidget> widget;
    std::function<void()> follow;
    int level = NormalZoom;  // the level it last followed
  };

  void Set(int next);
  // The windows' turns at a new level: the active window's at once, each other shown window's in a
  // pass of the event loop of its own (widgets/PassQueue.h), then every hidden one's.
  void StartTurns();
  void NextTurn();
  void RunFollowers(const QWidget* window);

  int percent = NormalZoom;
  std::optional<QFont> desktopFont;  // kept while the level is not the normal one
  std::vector<Follower> followers;
  QList<QPointer<QWidget>> turns;  // the windows still to take the level; a null one: the hidden ones
};

// Runs follow after each later change of the level, in the turn of widget's window: the windows take
// a new level one after the other, each in a pass of the event loop of its own, so that no pass holds
// up the program however many windows are open. The window the user works in takes it at once.
// Followers of one window run in the order they began following; follow ends with widget.
void OnLevelChange(QWidget* widget, std::function<void()> follow);

// widget's text follows the level from now on: its font as it is now is the normal size. refit, when
// given, runs after each later change of the level, once the widget has its new font; the widget is
// already at the current level when this returns. A widget that follows already is left as it is.
void FollowZoom(QWidget* widget, std::function<void()> refit = {});

// How a width given to a widget binds it.
enum class WidthKind { Fixed, Least };

// widget's width: characters digits of its own font and extra pixels at the normal level, kept so as
// its font and the level change. characters 0 gives a width in pixels that grows with the level.
void SetWidthInCharacters(QWidget* widget, int characters, int extra, WidthKind kind = WidthKind::Fixed);
// widget's least height: lines lines of its own font and extra pixels at the normal level, kept so.
void SetLeastHeightInLines(QWidget* widget, int lines, int extra);

// window's text, and its widgets' that have no font of their own, in the desktop's font at the
// level from now on: the application's font no longer reaches them, so that they take a new level
// in their window's turn instead of all at once.
void FollowZoomInDesktopFont(QWidget* window);

// The zoom keys for window, wherever the focus is in it, and Ctrl+wheel over any of its widgets, a
// notch of the wheel a level. A field keeps every key it takes, for none of them is a character with
// Ctrl.
void AddZoomKeys(QWidget* window);
