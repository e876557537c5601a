#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTableWidget>

namespace platform {

// A read-only table of figures in the windows' look: black, the column captions in lime on dark
// grey, the figures in aqua, in the windows' face of that height, one row per line of it, no
// row numbers.
QTableWidget* newFigureTable(QWidget* parent, const QString& name, const QStringList& captions,
                             int pixels = 11);
// The same with captions in the player's language, set again after every change of language:
// the sources are marked where written, with QT_TRANSLATE_NOOP(context, ...); an empty source
// leaves its column without a caption.
QTableWidget* newFigureTable(QWidget* parent, const QString& name, const char* context,
                             const QList<const char*>& captions, int pixels = 11);
// A hint on the caption of one column of such a table, in the player's language.
void bindCaptionToolTip(QTableWidget* table, int column, const char* context, const char* source);

// Sets the text of a cell, making the cell if need be: figures stand to the right, the first
// column to the left.
void setFigure(QTableWidget* table, int row, int column, const QString& text,
               const QColor& colour = QColor(0, 255, 255));

// The text of a cell; empty when it has none.
QString figureAt(const QTableWidget* table, int row, int column);

}  // namespace platform
