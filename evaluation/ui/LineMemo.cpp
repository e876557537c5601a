/*
 * Treats each text block of the document as one line and edits through cursors of its own, leaving
 * the widget's cursor object unused.
 */
#include "evaluation/ui/LineMemo.h"

#include <QTextBlock>
#include <QTextCursor>

void LineMemo::appendLines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // Opens a new block even after an empty line, which therefore survives.
    cursor.insertBlock();
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();
}

QStringList LineMemo::lines() const {
    QStringList result;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) result.append(b.text());
    return result;
}

void LineMemo::setFirstLine(const QString& line) {
    QTextCursor cursor(document()->firstBlock());
    // Selects the line's text, so insertText replaces it.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line);
}
