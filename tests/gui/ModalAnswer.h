// Answers the next modal dialog or message box from a zero timer, as the user would.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// Waits, inside the modal loop, until a modal widget of type Dialog is active, then hands it to
// answer, which closes it. A dialog that answer leaves open (a failed check) is rejected, so a
// failing test never hangs.
template <class Dialog>
void AnswerNextModal(std::function<void(Dialog*)> answer) {
  QTimer::singleShot(0, [answer] {
    Dialog* dialog = nullptr;
    const bool found = QTest::qWaitFor([&] {
      dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      return dialog != nullptr;
    });
    QVERIFY2(found, "no modal dialog of the expected type opened");
    answer(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}
