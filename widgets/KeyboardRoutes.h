// The keyboard's ways through a window beside the Tab order of its fields:
// - F6 and Shift+F6 move the focus from the fields to each report and chart in turn, then to the
//   toolbar, and back to the field that had it; in the toolbar Left and Right move between its
//   buttons and Enter or Space presses one;
// - PageUp and PageDown in a field scroll the window's reports, so a long report can be read
//   without leaving the field;
// - Ctrl+R in a field presses the "Rens felterne" button that clears it (see ClearsFields).
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

class KeyboardRoutes : public QObject {
  Q_OBJECT

 public:
  // Routes through window; Attach watches its fields and buttons once they are made.
  explicit KeyboardRoutes(QWidget* window);

  // Watches the window's fields and toolbar buttons as they are now.
  void Attach();

  // Moves the focus to the next (or previous) stop: fields, each report and chart, the toolbar.
  void Move(bool forward);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QWidget*> Stops() const;
  QList<QAbstractButton*> ToolbarButtons() const;
  void ScrollReports(bool down) const;

  QWidget* window;
  QPointer<QWidget> lastField;
};

// Marks button as the one that empties fields, for Ctrl+R.
void ClearsFields(QAbstractButton* button, const QList<QWidget*>& fields);
template <typename Field>
void ClearsFields(QAbstractButton* button, const QList<Field*>& fields) {
  ClearsFields(button, QList<QWidget*>(fields.begin(), fields.end()));
}
