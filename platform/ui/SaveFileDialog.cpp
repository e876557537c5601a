/*
 * Gets a path to save to, from the hook when one is set and from Qt's save dialog otherwise, and
 * remembers the folder of the last path given so that the next question starts there. The hook and
 * the folder are statics of this file, shared by every caller for the rest of the run.
 */
#include "platform/ui/SaveFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace platform {

namespace {

SaveFileHook& hook() {
    static SaveFileHook current;
    return current;
}

// The folder the next dialog opens in: where the player saved last in this run.
QString& lastFolder() {
    static QString folder;
    return folder;
}

// The remembered folder is tested again at each question, since it may have gone in the meantime;
// then the documents folder is tried, then home.
QString startFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir()) return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                        const QString& filter, const QString& suffix) {
    const QString suggested = QDir(startFolder()).filePath(suggestedName);
    QString chosen;
    if (hook()) {
        // The hook's answer is returned as it stands: filter and suffix reach only the dialog.
        chosen = hook()(caption, suggested);
    } else {
        QFileDialog dialog(parent, caption, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(suggested);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    // A cancelled question leaves the remembered folder as it was.
    if (!chosen.isEmpty()) lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

void setSaveFileHook(SaveFileHook h) {
    hook() = std::move(h);
}

// The lambda reads path_ at each question, so setPath() also affects later ones. It holds this, so
// nested answers must end in the reverse order of their making.
SaveFileAnswer::SaveFileAnswer(QString path)
    : path_(std::move(path)),
      previous_(std::exchange(hook(), [this](const QString& caption, const QString& suggested) {
          captions_.append(caption);
          suggested_.append(suggested);
          return path_;
      })) {}

SaveFileAnswer::~SaveFileAnswer() {
    hook() = std::move(previous_);
}

}  // namespace platform
