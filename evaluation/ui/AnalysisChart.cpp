#include "evaluation/ui/AnalysisChart.h"

#include <QPen>

#include "platform/ui/ChartStyle.h"
#include "platform/ui/Fonts.h"

namespace analysischart {

using platform::FontStyle;
using platform::pixelFont;

QChartView* newChartView(QWidget* parent, const QString& name, const QString& title) {
    QChartView* view = chartstyle::newChartView(parent, name, title, QMargins(2, 0, 2, 0));
    QChart* chart = view->chart();
    chart->setTitleFont(pixelFont(11, FontStyle::Bold));
    chartstyle::setGradientBackground(chart, chartstyle::GradientFrom::Left);
    chartstyle::setLegendShown(chart, true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(pixelFont(10));
    return view;
}

QBarSet* newBars(const QString& label, const QString& name) {
    auto* bars = new QBarSet(label);
    bars->setObjectName(name);
    bars->setColor(QColor(0x00, 0x80, 0xFF));
    bars->setPen(QPen(QColor(0x00, 0x40, 0x80), 1));
    return bars;
}

}  // namespace analysischart
