#pragma once

#include <QPlainTextEdit>
#include <QString>

// The release notes shown over the playing field.
QString changeLogText();

// The memo that shows them: the notes are put in the first time it is shown, not while the main
// window is built at start, when it is hidden.
class ChangeLogMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void showEvent(QShowEvent* event) override;
};
