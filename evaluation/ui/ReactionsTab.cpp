/*
 * Shows the spread of a game's reactions as a line of figures and a histogram with four vertical
 * markers. The widgets are made late, by make through lazy_, so showSpread stores the spread first
 * and draws only if they exist; make draws what was stored. drawSpread handles the parts that
 * depend on numbers alone, showFigures the texts in the player's language, so a change of language
 * needs only the latter. Both read spread_, and shown_ tells a game without captures from no game
 * at all.
 */
#include "evaluation/ui/ReactionsTab.h"

#include <QBarSeries>
#include <QCoreApplication>
#include <QLegend>
#include <QVBoxLayout>
#include <algorithm>

#include "evaluation/ui/AnalysisChart.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/ChartStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

using platform::bindText;
using platform::FontStyle;
using platform::pixelFont;

namespace {

const QColor& kPercentileColour = platform::kDarkGreen;
const QColor& kMedianColour = platform::kRed;
const QColor& kSlowestColour = platform::kPurple;

// Adds a marker without points or legend text: drawSpread places it and showFigures names it. It
// hangs on the millisecond axis, not on the bars' categories.
QLineSeries* addMarker(QChart* chart, const char* name, const QColor& colour, Qt::PenStyle style,
                       QValueAxis* x, QValueAxis* y) {
    QLineSeries* line =
        chartstyle::addLineSeries(chart, QString::fromLatin1(name), QString(), colour, x, y);
    QPen pen(colour, 2);
    pen.setStyle(style);
    line->setPen(pen);
    return line;
}

// A text of the tab in the player's language; the source is marked where it is written.
QString translated(const char* source) {
    return QCoreApplication::translate("Statistic", source);
}

// An upright line from the bottom to top; replace drops the points of the game before.
void placeMarker(QLineSeries* line, qint32 ms, qreal top) {
    line->replace(QList<QPointF>{{qreal(ms), 0}, {qreal(ms), top}});
}

QString figure(const QString& name, const QString& value) {
    // The four texts go in with a single arg call, so a per cent sign inside a name or value is
    // not taken for a place to fill.
    return QStringLiteral(
               "<span style='color:%1'>%2</span> "
               "<span style='color:%3'>%4</span>")
        .arg(platform::kLime.name(), name, platform::kAqua.name(), value);
}

}  // namespace

ReactionsTab::ReactionsTab(QWidget* parent)
    : QWidget(parent), lazy_(new platform::LazyInsides(this, [this] { make(); })) {
    setObjectName(QStringLiteral("TabReactions"));
    platform::setColours(this, platform::kWhite, platform::kBlack);
}

// The way to the widgets from outside: it has them built before handing them out.
const ReactionsTab::Insides& ReactionsTab::built() {
    lazy_->build();
    return in_;
}

void ReactionsTab::make() {
    in_.ReactionFigures = new QLabel(this);
    in_.ReactionFigures->setObjectName(QStringLiteral("ReactionFigures"));
    in_.ReactionFigures->setFont(pixelFont(11));
    in_.ReactionFigures->setTextFormat(Qt::RichText);
    in_.ReactionFigures->setContentsMargins(6, 4, 6, 4);

    const chartstyle::BarChart histogram = chartstyle::newBarChart(
        this, QStringLiteral("ReactionChart"), QMargins(2, 0, 2, 0), Qt::Vertical,
        QStringLiteral("HistogramSeries"), QStringLiteral("HistogramBars"), 0.9);
    in_.ReactionChart = histogram.view;
    in_.HistogramBars = histogram.bars;
    QAbstractBarSeries* bars = histogram.series;
    analysischart::styleChart(in_.ReactionChart);
    QChart* chart = in_.ReactionChart->chart();
    bindText(chart, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Разброс реакций"));
    analysischart::colourBars(in_.HistogramBars);

    // The chart has two horizontal axes. The bars need categories, one per bin, while the markers
    // need true milliseconds; the category axis stays hidden and the millisecond axis is the one
    // the player reads.
    binAxis_ = new QBarCategoryAxis();
    chart->addAxis(binAxis_, Qt::AlignBottom);
    binAxis_->setVisible(false);
    msAxis_ = chartstyle::addFittedAxis(chart, Qt::AlignBottom, pixelFont(10),
                                        pixelFont(10, FontStyle::Bold));
    bindText(msAxis_, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Реакция, мс"));
    countAxis_ = chartstyle::addFittedAxis(chart, Qt::AlignLeft, pixelFont(10),
                                           pixelFont(10, FontStyle::Bold));
    bindText(countAxis_, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Захваты"));
    for (QValueAxis* axis : {msAxis_, countAxis_}) axis->setTitleVisible(true);
    bars->attachAxis(binAxis_);
    // Bars and markers share the count axis, so a marker can be drawn to the full height of the
    // plot.
    bars->attachAxis(countAxis_);

    in_.P10Line = addMarker(chart, "P10Line", kPercentileColour, Qt::DashLine, msAxis_, countAxis_);
    in_.MedianLine =
        addMarker(chart, "MedianLine", kMedianColour, Qt::SolidLine, msAxis_, countAxis_);
    in_.P90Line = addMarker(chart, "P90Line", kPercentileColour, Qt::DashLine, msAxis_, countAxis_);
    in_.SlowestLine =
        addMarker(chart, "SlowestLine", kSlowestColour, Qt::DotLine, msAxis_, countAxis_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(in_.ReactionFigures);
    layout->addWidget(in_.ReactionChart, 1);
    // Every chart of the window can be saved as a picture.
    platform::addSavePictureMenus(this);
    // A spread that arrived before the build was only stored, so it is drawn now. Without one, the
    // empty default gives a bare chart.
    drawSpread();
    retranslate();
}

void ReactionsTab::retranslate() {
    if (!lazy_->isBuilt()) return;  // made in the language of the moment
    in_.HistogramBars->setLabel(translated(QT_TRANSLATE_NOOP("Statistic", "захваты")));
    showFigures();
}

// Keeps a copy, because the build or a change of language may need the figures long after the
// call.
void ReactionsTab::showSpread(const evaluation::ReactionSpread& s) {
    spread_ = s;
    shown_ = true;
    if (!lazy_->isBuilt()) return;
    drawSpread();
    showFigures();
}

void ReactionsTab::drawSpread() {
    const evaluation::ReactionSpread& s = spread_;
    // At least one bin, so that the axis has a width when there are no captures.
    const int binCount = std::max(1, int(s.bins.size()));
    QList<qreal> counts;
    QStringList bins;
    // Starts at 1 to give the count axis a height when the bins are empty.
    qint32 highest = 1;
    for (int i = 0; i < int(s.bins.size()); ++i) {
        counts.append(s.bins[size_t(i)]);
        // Each category is named after its bin's lower edge, 0, 100, 200 and so on, which keeps
        // the names distinct, as a category axis requires.
        bins.append(QString::number(i * s.binWidthMs));
        highest = std::max(highest, s.bins[size_t(i)]);
    }
    // The set would otherwise keep the last game's values in front of the new ones.
    in_.HistogramBars->remove(0, in_.HistogramBars->count());
    in_.HistogramBars->append(counts);
    binAxis_->setCategories(bins.isEmpty() ? QStringList{QStringLiteral("0")} : bins);

    // The bars of bins 0..n-1 fill the width that 0..n * bin width ms spans.
    const qreal widthMs = qreal(binCount) * s.binWidthMs;
    chartstyle::fitAxis(msAxis_, 0, widthMs, 10);
    // Sets the exact width again after the fitting: an axis ending anywhere else would shift the
    // markers against the bars.
    msAxis_->setRange(0, widthMs);
    chartstyle::fitAxis(countAxis_, 0, highest, 6);
    // Read only after the fitting, so that the markers reach the axis's final top.
    const qreal top = countAxis_->max();

    // No captures means no percentiles; markers at 0 ms would look like real figures.
    if (s.count == 0) {
        for (QLineSeries* line : {in_.P10Line, in_.MedianLine, in_.P90Line, in_.SlowestLine})
            line->clear();
    } else {
        placeMarker(in_.P10Line, s.p10Ms, top);
        placeMarker(in_.MedianLine, s.medianMs, top);
        placeMarker(in_.P90Line, s.p90Ms, top);
        placeMarker(in_.SlowestLine, s.slowestMs, top);
    }
}

void ReactionsTab::showFigures() {
    const evaluation::ReactionSpread& s = spread_;
    // The order must match markNames and markMs below, which are paired with it by index.
    const QList<QLineSeries*> marks{in_.P10Line, in_.MedianLine, in_.P90Line, in_.SlowestLine};
    if (!shown_ || s.count == 0) {
        // Clears the names, which would otherwise still quote the game before.
        for (QLineSeries* line : marks) line->setName(QString());
        if (shown_)
            in_.ReactionFigures->setText(figure(
                translated(QT_TRANSLATE_NOOP("Statistic", "В этой игре нет захватов")), QString()));
        else
            in_.ReactionFigures->clear();
        return;
    }
    // Only %1 is a place to fill; the per cent sign after 10 or 90 has no digit behind it and
    // stays as text.
    const char* const markNames[] = {QT_TRANSLATE_NOOP("Statistic", "10% %1 мс"),
                                     QT_TRANSLATE_NOOP("Statistic", "медиана %1 мс"),
                                     QT_TRANSLATE_NOOP("Statistic", "90% %1 мс"),
                                     QT_TRANSLATE_NOOP("Statistic", "медленнейшая %1 мс")};
    const qint32 markMs[] = {s.p10Ms, s.medianMs, s.p90Ms, s.slowestMs};
    for (int i = 0; i < int(marks.size()); ++i)
        marks[i]->setName(translated(markNames[i]).arg(markMs[i]));

    struct Figure {
        const char* name;
        QString value;
    };
    // Looked up once and used as a pattern: arg returns a new string and leaves this one as it is.
    const QString ms = translated(QT_TRANSLATE_NOOP("Statistic", "%1 мс"));
    const Figure figures[] = {
        {QT_TRANSLATE_NOOP("Statistic", "захваты"), QString::number(s.count)},
        {QT_TRANSLATE_NOOP("Statistic", "быстрейшая"), ms.arg(s.fastestMs)},
        {QT_TRANSLATE_NOOP("Statistic", "10%"), ms.arg(s.p10Ms)},
        {QT_TRANSLATE_NOOP("Statistic", "медиана"), ms.arg(s.medianMs)},
        {QT_TRANSLATE_NOOP("Statistic", "90%"), ms.arg(s.p90Ms)},
        {QT_TRANSLATE_NOOP("Statistic", "медленнейшая"), ms.arg(s.slowestMs)},
    };
    QStringList shown;
    // The table holds source texts; they are translated here, at each call, so a change of
    // language takes effect.
    for (const Figure& f : figures) shown.append(figure(translated(f.name), f.value));
    // Rich text folds plain spaces into one, so the gap between figures is made of non-breaking
    // ones.
    in_.ReactionFigures->setText(shown.join(QStringLiteral("&nbsp;&nbsp;")));
}
