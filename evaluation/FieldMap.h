#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "evaluation/ReactionSpread.h"
#include "game/Field.h"
#include "game/GameEvents.h"

namespace evaluation {

// The default grid: cells of about 64 by 66 pixels.
constexpr int kMapColumns = 10;
constexpr int kMapRows = 8;

// A coarse heat grid over the playing field: per cell the misses and the slow captures
// (isSlow) pressed in it, so that the part of the field that costs a player shows. Cells are
// stored row by row from the top-left; a press outside the field counts in the nearest cell.
struct FieldMap {
    int columns = kMapColumns;
    int rows = kMapRows;
    int fieldWidth = game::kFieldWidth;
    int fieldHeight = game::kFieldHeight;
    std::vector<qint32> misses;
    std::vector<qint32> slowCaptures;
    qint32 hottest = 0;  // the highest heat of a cell

    // A cell's heat: its misses and slow captures together.
    qint32 heat(int column, int row) const {
        return misses[cellIndex(column, row)] + slowCaptures[cellIndex(column, row)];
    }
    int cellIndex(int column, int row) const { return row * columns + column; }
    // The cell a point of the field lies in, as its column and row.
    QPoint cellOf(QPoint at) const;
    // The pixels of the field a cell covers.
    QRect cellRect(int column, int row) const;
};

FieldMap fieldMap(const game::GameEvents& events, const ReactionSpread& spread,
                  int columns = kMapColumns, int rows = kMapRows);

}  // namespace evaluation
