#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// Where the player wants a file saved: the standard save dialog, opened on suggestedName in the
// folder of the last save of this run (the documents folder at first), adding suffix to a name
// typed without one. Empty when the player cancels.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                        const QString& filter, const QString& suffix);

// What answers in place of the dialog: the caption and the suggested path in, the chosen path
// out (empty: cancelled). An empty hook opens the dialog.
using SaveFileHook = std::function<QString(const QString& caption, const QString& suggestedPath)>;
void setSaveFileHook(SaveFileHook hook);

// Answers every save question of a test with one path, as a modal dialog would block it, records
// the captions asked and puts the hook before it back when it goes out of scope.
class SaveFileAnswer {
public:
    explicit SaveFileAnswer(QString path);
    ~SaveFileAnswer();
    SaveFileAnswer(const SaveFileAnswer&) = delete;
    SaveFileAnswer& operator=(const SaveFileAnswer&) = delete;
    void setPath(const QString& path) { path_ = path; }
    const QStringList& captions() const { return captions_; }
    const QStringList& suggestedPaths() const { return suggested_; }

private:
    QString path_;
    QStringList captions_, suggested_;
    SaveFileHook previous_;
};

}  // namespace platform
