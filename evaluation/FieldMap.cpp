/*
 * Sorts a game's misses and slow captures into a grid over the field. cellOf and cellRect must
 * round in matching ways, or a press would be counted in one cell and lie in another's rectangle.
 */
#include "evaluation/FieldMap.h"

#include <algorithm>

namespace evaluation {

QPoint FieldMap::cellOf(QPoint at) const {
    // A press at x = fieldWidth divides to column = columns, one too many; the clamp puts it in
    // the last column.
    const int column = std::clamp(int(qint64(at.x()) * columns / fieldWidth), 0, columns - 1);
    const int row = std::clamp(int(qint64(at.y()) * rows / fieldHeight), 0, rows - 1);
    return {column, row};
}

QRect FieldMap::cellRect(int column, int row) const {
    // Cell c holds the points whose c * size / count rounds down to it, so it begins at the
    // first point at or beyond c * size / count.
    const auto edge = [](int c, int size, int count) {
        // Adding count - 1 rounds up: for size 641 and 10 cells, cell 1 begins at 65, since 64 *
        // 10 / 641 is still 0.
        return int((qint64(c) * size + count - 1) / count);
    };
    const int left = edge(column, fieldWidth, columns),
              right = edge(column + 1, fieldWidth, columns);
    const int top = edge(row, fieldHeight, rows), bottom = edge(row + 1, fieldHeight, rows);
    return QRect(left, top, right - left, bottom - top);
}

FieldMap fieldMap(const game::GameEvents& events, const ReactionSpread& spread, int columns,
                  int rows) {
    FieldMap map;
    // At least one cell each way keeps the clamps in cellOf valid and the vectors from being
    // empty.
    map.columns = std::max(columns, 1);
    map.rows = std::max(rows, 1);
    map.misses.assign(map.columns * map.rows, 0);
    map.slowCaptures.assign(map.columns * map.rows, 0);
    for (const game::Miss& m : events.misses) {
        const QPoint cell = map.cellOf(m.at);
        ++map.misses[map.cellIndex(cell.x(), cell.y())];
    }
    for (const game::Capture& c : events.captures) {
        if (!isSlow(c.reactionMs, spread)) continue;
        const QPoint cell = map.cellOf(c.at);
        ++map.slowCaptures[map.cellIndex(cell.x(), cell.y())];
    }
    // Runs after both counts are complete, as a cell's heat adds them; with no presses counted
    // hottest stays 0.
    for (int r = 0; r < map.rows; ++r)
        for (int c = 0; c < map.columns; ++c) map.hottest = std::max(map.hottest, map.heat(c, r));
    return map;
}

}  // namespace evaluation
