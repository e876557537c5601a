#pragma once

#include <QtGlobal>
#include <vector>

namespace evaluation {

// A point colour as 0xRRGGBB. The rules only choose it; the windows turn it into a QColor.
using PointColour = quint32;

// The points of one chart series: values at x = 0, 1, 2, ... all in one colour.
struct SeriesPoints {
    PointColour colour;
    std::vector<qint32> values;
};

// Point colours of the charts: figures in red, zero lines in black.
inline constexpr PointColour kFigureRed = 0xFF0000;
inline constexpr PointColour kZeroLineBlack = 0x000000;

}  // namespace evaluation
