// The save dialog: where it opens, and how it reads the name typed.
#include "widgets/SaveDialog.h"

#include <limits.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "widgets/Messages.h"

namespace {

// The folder of the last file saved in this run; empty before the first.
QString& LastFolder() {
  static QString folder;
  return folder;
}

QString StartFolder() {
  for (const QString& folder :
       {LastFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

// The most bytes a name of a file in folder may have.
qint64 LongestName(const QString& folder) {
  const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  return longest > 0 ? longest : NAME_MAX;
}

// Qt's file dialog, with its judging of the name typed replaced: Qt reads quotes as marks around
// several names, adds an ending only to a name with none, and refuses a name too long for the file
// system without a word.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const QString& title, const QList<FileKind>& kinds)
      : QFileDialog(parent, title), kinds(kinds) {
    setOption(QFileDialog::DontUseNativeDialog);  // a desktop's own dialog judges names its own way
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
      saveButton = buttons->button(QDialogButtonBox::Save);
    // Qt disables the Save button for names it judges its own way (one too long, quotes it reads
    // as several names); it stays enabled for any name, which accept() judges and says why not.
    if (saveButton) saveButton->installEventFilter(this);
  }

  int Chosen() const {
    for (int i = 0; i < kinds.size(); ++i) {
      if (kinds[i].filter == selectedNameFilter()) return i;
    }
    return 0;
  }

  // The file the user chose and, where it was there, agreed to replace.
  const QString& ChosenFile() const { return chosenFile; }

  void accept() override {
    if (!nameField) return QFileDialog::accept();
    const QString typed = nameField->text();
    if (typed.isEmpty()) return;
    const QString path = Typed(typed);
    if (QFileInfo(path).isDir()) return Enter(path);
    if (typed.endsWith(QLatin1Char('/'))) return;  // a folder that is not there: no name yet
    const QFileInfo file(WithEnding(path));
    if (file.isDir()) return Enter(file.filePath());
    if (TooLong(file)) {
      ShowMessage(this, MessageCaption(this), "Filnavnet er for langt. Vælg et kortere navn.");
      return;
    }
    // Qt's own question, in its own words.
    if (file.exists() &&
        QMessageBox::warning(this, windowTitle(),
                             tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return;
    chosenFile = file.filePath();
    QDialog::accept();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == saveButton && event->type() == QEvent::EnabledChange && !saveButton->isEnabled() &&
        nameField && !nameField->text().isEmpty())
      saveButton->setEnabled(true);
    return QFileDialog::eventFilter(watched, event);
  }

 private:
  // The name typed as one name, in the dialog's folder unless it names its own; "~" is the home
  // folder, as in Qt's dialog.
  QString Typed(QString typed) const {
    const QDir folder = directory();
    if ((typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))) &&
        !QFileInfo::exists(folder.filePath(typed)))
      typed = QDir::homePath() + typed.mid(1);
    return QDir::cleanPath(folder.absoluteFilePath(typed));
  }

  // path with the ending of the kind chosen, unless it ends in the ending of one of the kinds.
  QString WithEnding(const QString& path) const {
    const QString suffix = QFileInfo(path).suffix();
    for (const FileKind& kind : kinds) {
      if (suffix.compare(kind.suffix, Qt::CaseInsensitive) == 0) return path;
    }
    return path + QLatin1Char('.') + kinds[Chosen()].suffix;
  }

  static bool TooLong(const QFileInfo& file) {
    return QFile::encodeName(file.fileName()).size() > LongestName(file.absolutePath());
  }

  void Enter(const QString& folder) {
    setDirectory(folder);
    nameField->clear();
  }

  const QList<FileKind>& kinds;
  QLineEdit* nameField = nullptr;
  QPushButton* saveButton = nullptr;
  QString chosenFile;
};

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& name,
                        const QList<FileKind>& kinds, int& chosen) {
  if (kinds.isEmpty()) return {};
  chosen = std::clamp(chosen, 0, static_cast<int>(kinds.size()) - 1);
  SaveFileDialog dialog(parent, title, kinds);
  QStringList filters;
  for (const FileKind& kind : kinds) filters << kind.filter;
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(kinds[chosen].filter);
  dialog.setDirectory(StartFolder());
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString fileName = dialog.ChosenFile().isEmpty() && !dialog.selectedFiles().isEmpty()
                               ? dialog.selectedFiles().constFirst()
                               : dialog.ChosenFile();
  if (fileName.isEmpty()) return {};
  chosen = dialog.Chosen();
  LastFolder() = QFileInfo(fileName).absolutePath();
  return fileName;
}
