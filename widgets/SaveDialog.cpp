#include "widgets/SaveDialog.h"

#include <QFileDialog>
#include <QStringList>
#include <algorithm>

namespace {

// Gives a name without an ending the ending of the kind chosen when the user saves, before the
// dialog looks for a file of that name, whichever way the kind was chosen.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const QString& title, const QList<FileKind>& kinds)
      : QFileDialog(parent, title), kinds(kinds) {}

  int Chosen() const {
    for (int i = 0; i < kinds.size(); ++i) {
      if (kinds[i].filter == selectedNameFilter()) return i;
    }
    return 0;
  }

  void accept() override {
    setDefaultSuffix(kinds[Chosen()].suffix);
    QFileDialog::accept();
  }

 private:
  const QList<FileKind>& kinds;
};

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& name,
                        const QList<FileKind>& kinds, int& chosen) {
  if (kinds.isEmpty()) return {};
  chosen = std::clamp(chosen, 0, static_cast<int>(kinds.size()) - 1);
  SaveFileDialog dialog(parent, title, kinds);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const FileKind& kind : kinds) filters << kind.filter;
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(kinds[chosen].filter);
  dialog.setDefaultSuffix(kinds[chosen].suffix);
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  chosen = dialog.Chosen();
  return dialog.selectedFiles().constFirst();
}
