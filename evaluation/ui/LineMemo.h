#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A memo that holds its text as lines: a new line always follows the last one. (The base
// appendPlainText writes into the only line of a memo that holds a single empty line, which
// would swallow that line.)
class LineMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LineMemo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    // Adds one line after the last; hides the base member of the same name on purpose.
    void appendPlainText(const QString& line) { appendLines({line}); }
    // Adds the lines after the last, in one edit.
    void appendLines(const QStringList& lines);
    QStringList lines() const;
    // Writes the first line anew, leaving the lines after it as they are.
    void setFirstLine(const QString& line);
};
