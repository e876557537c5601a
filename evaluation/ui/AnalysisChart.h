#pragma once

#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>

// What the charts of the game's analysis tabs share: the kit's chart with its title, gradient
// and a legend below, and bars in one blue.
namespace analysischart {

void styleChart(QChartView* view);
void colourBars(QBarSet* bars);

}  // namespace analysischart
