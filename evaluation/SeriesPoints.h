#pragma once

#include <QColor>
#include <QtGlobal>
#include <vector>

namespace evaluation {

// The points of one chart series: values at x = 0, 1, 2, ... all in one colour.
struct SeriesPoints {
    QColor colour;
    std::vector<qint32> values;
};

// Point colours of the charts: figures in red, zero lines in black.
inline const QColor kFigureRed{255, 0, 0};
inline const QColor kZeroLineBlack{0, 0, 0};

}  // namespace evaluation
