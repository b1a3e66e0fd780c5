// The size of the reports' text, for a projector or for low vision: one zoom level for the whole
// program, kept for the rest of the run and nowhere else. Ctrl+plus (also Ctrl+= and the keypad's
// plus), Ctrl+minus and Ctrl+0 change it in every report window; the report memos and the charts
// follow it, each keeping its own face, so fixed-pitch columns stay aligned.
#pragma once

#include <QFont>
#include <QObject>
#include <functional>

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

 signals:
  void Changed(int percent);

 private:
  void Set(int next);

  int percent = NormalZoom;
};

// widget's text follows the level from now on: its font as it is now is the normal size. A report
// memo's Ctrl+wheel changes the shared level too, instead of the memo's own size. refit, when given,
// runs after each later change of the level, once the widget has its new font; the widget is
// already at the current level when this returns.
void FollowZoom(QWidget* widget, std::function<void()> refit = {});

// The zoom keys for window, wherever the focus is in it. A field keeps every key it takes, for none
// of them is a character with Ctrl.
void AddZoomKeys(QWidget* window);
