#include "evaluation/ui/ReactionsTab.h"

#include <QBarSeries>
#include <QLegend>
#include <QVBoxLayout>
#include <algorithm>

#include "evaluation/ui/AnalysisChart.h"
#include "platform/ui/ChartStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

using platform::FontStyle;
using platform::pixelFont;

namespace {

const QColor kPercentileColour(0x00, 0x80, 0x00);
const QColor kMedianColour(0xFF, 0x00, 0x00);
const QColor kSlowestColour(0x80, 0x00, 0x80);

QLineSeries* addMarker(QChart* chart, const char* name, const QColor& colour, Qt::PenStyle style,
                       QValueAxis* x, QValueAxis* y) {
    QLineSeries* line =
        chartstyle::addLineSeries(chart, QString::fromLatin1(name), QString(), colour, x, y);
    QPen pen(colour, 2);
    pen.setStyle(style);
    line->setPen(pen);
    return line;
}

void placeMarker(QLineSeries* line, const QString& title, qint32 ms, qreal top) {
    line->setName(QStringLiteral("%1 %2 ms").arg(title).arg(ms));
    line->replace(QList<QPointF>{{qreal(ms), 0}, {qreal(ms), top}});
}

QString figure(const QString& name, const QString& value) {
    return QStringLiteral(
               "<span style='color:lime'>%1</span> "
               "<span style='color:aqua'>%2</span>")
        .arg(name, value);
}

}  // namespace

ReactionsTab::ReactionsTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabReactions"));
    platform::setColours(this, Qt::white, Qt::black);

    ReactionFigures = new QLabel(this);
    ReactionFigures->setObjectName(QStringLiteral("ReactionFigures"));
    ReactionFigures->setFont(pixelFont(11));
    ReactionFigures->setTextFormat(Qt::RichText);
    ReactionFigures->setContentsMargins(6, 4, 6, 4);

    ReactionChart = analysischart::newChartView(this, QStringLiteral("ReactionChart"),
                                                QStringLiteral("Spread of reactions"));
    QChart* chart = ReactionChart->chart();

    auto* bars = new QBarSeries();
    bars->setObjectName(QStringLiteral("HistogramSeries"));
    bars->setBarWidth(0.9);
    HistogramBars =
        analysischart::newBars(QStringLiteral("captures"), QStringLiteral("HistogramBars"));
    bars->append(HistogramBars);
    chart->addSeries(bars);

    binAxis_ = new QBarCategoryAxis();
    chart->addAxis(binAxis_, Qt::AlignBottom);
    binAxis_->setVisible(false);
    msAxis_ = chartstyle::addValueAxis(chart, Qt::AlignBottom, QStringLiteral("Reaction, ms"));
    countAxis_ = chartstyle::addValueAxis(chart, Qt::AlignLeft, QStringLiteral("Captures"));
    for (QValueAxis* axis : {msAxis_, countAxis_}) {
        axis->setLabelsFont(pixelFont(10));
        axis->setTitleFont(pixelFont(10, FontStyle::Bold));
        chartstyle::setFittedTicks(axis);
    }
    bars->attachAxis(binAxis_);
    bars->attachAxis(countAxis_);

    P10Line = addMarker(chart, "P10Line", kPercentileColour, Qt::DashLine, msAxis_, countAxis_);
    MedianLine = addMarker(chart, "MedianLine", kMedianColour, Qt::SolidLine, msAxis_, countAxis_);
    P90Line = addMarker(chart, "P90Line", kPercentileColour, Qt::DashLine, msAxis_, countAxis_);
    SlowestLine = addMarker(chart, "SlowestLine", kSlowestColour, Qt::DotLine, msAxis_, countAxis_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ReactionFigures);
    layout->addWidget(ReactionChart, 1);
    showSpread({});
    ReactionFigures->clear();  // no game yet
}

void ReactionsTab::showSpread(const evaluation::ReactionSpread& s) {
    const int binCount = std::max(1, int(s.bins.size()));
    QList<qreal> counts;
    QStringList bins;
    qint32 highest = 1;
    for (int i = 0; i < int(s.bins.size()); ++i) {
        counts.append(s.bins[size_t(i)]);
        bins.append(QString::number(i * s.binWidthMs));
        highest = std::max(highest, s.bins[size_t(i)]);
    }
    HistogramBars->remove(0, HistogramBars->count());
    HistogramBars->append(counts);
    binAxis_->setCategories(bins.isEmpty() ? QStringList{QStringLiteral("0")} : bins);

    // The bars of bins 0..n-1 fill the width that 0..n * bin width ms spans.
    const qreal widthMs = qreal(binCount) * s.binWidthMs;
    chartstyle::fitAxis(msAxis_, 0, widthMs, 10);
    msAxis_->setRange(0, widthMs);
    chartstyle::fitAxis(countAxis_, 0, highest, 6);
    const qreal top = countAxis_->max();

    if (s.count == 0) {
        for (QLineSeries* line : {P10Line, MedianLine, P90Line, SlowestLine}) {
            line->clear();
            line->setName(QString());
        }
        ReactionFigures->setText(figure(QStringLiteral("No captures in this game"), QString()));
        return;
    }
    placeMarker(P10Line, QStringLiteral("10%"), s.p10Ms, top);
    placeMarker(MedianLine, QStringLiteral("median"), s.medianMs, top);
    placeMarker(P90Line, QStringLiteral("90%"), s.p90Ms, top);
    placeMarker(SlowestLine, QStringLiteral("slowest"), s.slowestMs, top);
    const QString ms = QStringLiteral(" ms");
    ReactionFigures->setText(
        QStringList{figure(QStringLiteral("captures"), QString::number(s.count)),
                    figure(QStringLiteral("fastest"), QString::number(s.fastestMs) + ms),
                    figure(QStringLiteral("10%"), QString::number(s.p10Ms) + ms),
                    figure(QStringLiteral("median"), QString::number(s.medianMs) + ms),
                    figure(QStringLiteral("90%"), QString::number(s.p90Ms) + ms),
                    figure(QStringLiteral("slowest"), QString::number(s.slowestMs) + ms)}
            .join(QStringLiteral("&nbsp;&nbsp;")));
}
