// The dice of one throw drawn side by side: the throw the simulation has just made.
#pragma once

#include <QWidget>
#include <vector>

class ThrowPicture : public QWidget {
  Q_OBJECT

 public:
  ThrowPicture(const char* name, QWidget* parent);

  // Shows pips, one 1 .. 6 a die (anything else shows as a blank face), at most six dice; none
  // shows nothing.
  void Show(const std::vector<int>& pips);
  const std::vector<int>& Shown() const { return pips; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> pips;
};
