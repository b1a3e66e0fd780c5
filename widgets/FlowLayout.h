// A layout that puts its items in a row, left to right, and goes on in a new row under it where the
// width runs out: a toolbar whose groups of buttons wrap when its window is narrow or its text large.
#pragma once

#include <QLayout>
#include <QList>

class QWidget;

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent, int spacing = 6);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rect, or only measures when place is false; returns the height they take.
  int Arrange(const QRect& rect, bool place) const;

  // The room between two items, across a row and between rows.
  int Gap() const;

  QList<QLayoutItem*> items;
};

// widgets side by side in a widget of their own, which a flow keeps in one row: a label with its
// field and button.
QWidget* KeptTogether(QWidget* parent, const QList<QWidget*>& widgets);
