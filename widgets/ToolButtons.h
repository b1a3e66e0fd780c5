// The toolbars' picture buttons, the bevel that groups them, and the eraser button that empties a
// window's fields.
#pragma once

#include <QString>
#include <QToolButton>
#include <functional>

class QLayout;
class QFrame;
class QIcon;
class QWidget;

// The side of a toolbar's picture button, in pixels at the normal zoom level.
inline constexpr int ToolButtonSide = 33;

// A toolbar's picture button: ToolButtonSide square at the normal zoom level, its side and picture
// at the level's (widgets/Zoom.h), and where its window has room for them (widgets/ZoomedWindow.h)
// its command's name under the picture. The tool tip stays the command's hint.
class ToolbarButton : public QToolButton {
  Q_OBJECT

 public:
  // label: the command's name as the button shows it; empty, the button's accessible name is.
  ToolbarButton(const QString& label, QWidget* parent);

  const QString& Label() const { return label; }
  // The picture alone, or with the name under it, at the current level.
  void Look(bool named);

 protected:
  // The action's changes (enabled, checked) leave the name as it is.
  void actionEvent(QActionEvent* event) override;

 private:
  QString label;
  bool named = false;
};

// A sunken frame holding layout, which lines up the buttons put into it.
QFrame* MakeBevel(const char* name, QWidget* parent, QLayout* layout);

// The "Rens felterne" button of window, which runs clear.
QToolButton* MakeClearButton(const char* name, QWidget* window, std::function<void()> clear);
