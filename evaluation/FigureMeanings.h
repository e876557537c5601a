#pragma once

#include <QString>
#include <vector>

namespace evaluation {

// One figure of the statistics window's main tab, or a group of them, and what it measures, in
// the language chosen now.
struct FigureMeaning {
    QString name;
    QString meaning;
};

// The figures in the order the main tab shows them, Total Point last but for the time unit that
// the others are counted in.
std::vector<FigureMeaning> figureMeanings();

}  // namespace evaluation
