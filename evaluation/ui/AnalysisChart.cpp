/*
 * Gives the analysis charts one look: fonts, background, a legend below, and outlined bars.
 */
#include "evaluation/ui/AnalysisChart.h"

#include <QPen>

#include "platform/ui/ChartStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

namespace analysischart {

using platform::FontStyle;
using platform::pixelFont;

void styleChart(QChartView* view) {
    QChart* chart = view->chart();
    // Sets the font alone; the title's text is left to the caller, as ReactionsTab::make does with
    // bindText.
    chart->setTitleFont(pixelFont(11, FontStyle::Bold));
    chartstyle::setGradientBackground(chart, chartstyle::GradientFrom::Left);
    chartstyle::setLegendShown(chart, true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(pixelFont(10));
}

void colourBars(QBarSet* bars) {
    bars->setColor(platform::kBarBlue);
    bars->setPen(QPen(platform::kBarOutline, 1));
}

}  // namespace analysischart
