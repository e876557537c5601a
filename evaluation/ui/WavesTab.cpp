/*
 * Shows the last game's analysis as a table, one row per wave plus one for the whole game, over a
 * chart of bars for the captured share and a line for the median reaction. The widgets are built
 * late: showAnalysis copies the figures and draws them at once if the widgets exist, otherwise
 * make draws them at the end of its work. Both routes end in showWaves, which overwrites the
 * placeholder rows and zero bars that make put there.
 */
#include "evaluation/ui/WavesTab.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLegend>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "evaluation/ui/AnalysisChart.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/ChartStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FigureTable.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

using platform::bindText;
using platform::FontStyle;
using platform::pixelFont;

namespace {

using platform::kAqua;
using platform::kLime;

// The text is looked up on each call and no binding follows it, so after a change of language
// retranslate has to set the cell again.
QString wholeGame() {
    return QCoreApplication::translate("Statistic", "все");
}

// One decimal, rounded: 66.666 gives "66.7".
QString share(double percent) {
    return QString::number(percent, 'f', 1);
}

// A wave number of 0 marks the row of the whole game. With no captures there is no median to show,
// so the cell gets a dash rather than a 0 that would read as an instant reaction.
void showRow(QTableWidget* table, int row, const evaluation::WaveRow& w, const QColor& colour) {
    using T = WavesTab;
    platform::setFigure(table, row, T::Wave, w.wave == 0 ? wholeGame() : QString::number(w.wave),
                        colour);
    platform::setFigure(table, row, T::Appearances, QString::number(w.appearances), colour);
    platform::setFigure(table, row, T::Captures, QString::number(w.captures), colour);
    platform::setFigure(table, row, T::Misses, QString::number(w.misses), colour);
    platform::setFigure(table, row, T::CaptureShare, share(w.captureShare), colour);
    platform::setFigure(table, row, T::MedianReaction,
                        w.captures > 0 ? QString::number(w.medianReactionMs) : QStringLiteral("-"),
                        colour);
}

}  // namespace

// The callback must not run before construction ends: in_ is declared after lazy_, so its
// initialisation would set the pointers filled by make back to null.
WavesTab::WavesTab(QWidget* parent)
    : QWidget(parent), lazy_(new platform::LazyInsides(this, [this] { make(); })) {
    setObjectName(QStringLiteral("TabWaves"));
    platform::setColours(this, platform::kWhite, platform::kBlack);
}

const WavesTab::Insides& WavesTab::built() {
    lazy_->build();
    return in_;
}

void WavesTab::make() {
    // A reference to the member, so that the assignment below fills in_; the other widgets are
    // handled the same way.
    QTableWidget*& WaveTable = in_.WaveTable;
    WaveTable = platform::newFigureTable(
        this, QStringLiteral("WaveTable"), "Statistic",
        {QT_TRANSLATE_NOOP("Statistic", "Волна"), QT_TRANSLATE_NOOP("Statistic", "Появления"),
         QT_TRANSLATE_NOOP("Statistic", "Захваты"), QT_TRANSLATE_NOOP("Statistic", "Промахи"),
         QT_TRANSLATE_NOOP("Statistic", "Захвачено, %"),
         QT_TRANSLATE_NOOP("Statistic", "Медиана, мс")});
    platform::bindCaptionToolTip(
        WaveTable, MedianReaction, "Statistic",
        QT_TRANSLATE_NOOP("Statistic", "Медиана реакции на захваты волны"));
    WaveTable->setRowCount(evaluation::kWaveCount + 1);
    WaveTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WaveTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = WaveTable->verticalHeader()->defaultSectionSize();
    // Both scroll bars are off, so the height has to hold every row: with eight waves that is the
    // header, nine rows and 2 pixels more.
    WaveTable->setFixedHeight(WaveTable->horizontalHeader()->sizeHint().height() +
                              (evaluation::kWaveCount + 1) * rowHeight + 2);
    const evaluation::GameAnalysis none;
    for (int i = 0; i < evaluation::kWaveCount; ++i) {
        evaluation::WaveRow row;
        // Without its number the empty row would be labelled as the whole game.
        row.wave = i + 1;
        showRow(WaveTable, i, row, kAqua);
    }
    showRow(WaveTable, evaluation::kWaveCount, none.whole, kLime);

    QChartView*& WaveChart = in_.WaveChart;
    QBarSet*& CaptureShareBars = in_.CaptureShareBars;
    const chartstyle::BarChart shares = chartstyle::newBarChart(
        this, QStringLiteral("WaveChart"), QMargins(2, 0, 2, 0), Qt::Vertical,
        QStringLiteral("CaptureShareSeries"), QStringLiteral("CaptureShareBars"), 0.6);
    WaveChart = shares.view;
    CaptureShareBars = shares.bars;
    QAbstractBarSeries* bars = shares.series;
    analysischart::styleChart(WaveChart);
    QChart* chart = WaveChart->chart();
    bindText(chart, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Волны"));
    analysischart::colourBars(CaptureShareBars);
    // showWaves replaces values by index, so each wave needs its bar beforehand.
    for (int i = 0; i < evaluation::kWaveCount; ++i) CaptureShareBars->append(0);

    auto* waves = new QBarCategoryAxis();
    for (int i = 1; i <= evaluation::kWaveCount; ++i) waves->append(QString::number(i));
    bindText(waves, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Волна"));
    chart->addAxis(waves, Qt::AlignBottom);
    waves->setLabelsFont(pixelFont(10));
    waves->setTitleFont(pixelFont(10, FontStyle::Bold));
    QValueAxis* percent = chartstyle::addFittedAxis(
        chart, Qt::AlignLeft, pixelFont(10), pixelFont(10, FontStyle::Bold), QStringLiteral("%"));
    // A fixed scale, unlike the reaction axis, so bars of different games can be compared by
    // height.
    percent->setRange(0, 100);
    percent->setTickInterval(20);
    QValueAxis* ms = chartstyle::addFittedAxis(
        chart, Qt::AlignRight, pixelFont(10), pixelFont(10, FontStyle::Bold), QStringLiteral("мс"));
    bindText(ms, "Statistic", QT_TRANSLATE_NOOP("Statistic", "мс"));
    in_.reactionAxis = ms;
    bars->attachAxis(waves);
    bars->attachAxis(percent);

    QLineSeries*& MedianLine = in_.MedianLine;
    MedianLine = chartstyle::addLineSeries(chart, QStringLiteral("MedianLine"), QString(),
                                           platform::kRed, nullptr, ms, 2);
    bindText(MedianLine, "Statistic", QT_TRANSLATE_NOOP("Statistic", "медиана реакции, мс"));
    // On a category axis a point's x is the index of the category, so wave 1 lies at x = 0.
    MedianLine->attachAxis(waves);
    MedianLine->setPointsVisible(true);
    MedianLine->setMarkerSize(6);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(WaveTable);
    layout->addWidget(WaveChart, 1);
    // Every chart of the window can be saved as a picture.
    platform::addSavePictureMenus(this);
    retranslate();
    // Draws an analysis that arrived before there were widgets for it.
    if (analysed_) showWaves();
}

void WavesTab::retranslate() {
    if (!lazy_->isBuilt()) return;  // made in the language of the moment
    in_.CaptureShareBars->setLabel(QCoreApplication::translate("Statistic", "захвачено, %"));
    in_.WaveTable->item(evaluation::kWaveCount, Wave)->setText(wholeGame());
}

void WavesTab::showAnalysis(const evaluation::GameAnalysis& analysis) {
    waves_ = analysis.waves;
    whole_ = analysis.whole;
    analysed_ = true;
    if (lazy_->isBuilt()) showWaves();
}

void WavesTab::showWaves() {
    QList<QPointF> medians;
    // Starts at 1 so that the axis keeps a range above zero when no wave has a capture.
    qint32 slowest = 1;
    for (int i = 0; i < evaluation::kWaveCount; ++i) {
        const evaluation::WaveRow& w = waves_[size_t(i)];
        showRow(in_.WaveTable, i, w, kAqua);
        in_.CaptureShareBars->replace(i, w.captureShare);
        if (w.captures > 0) {
            // A wave without captures adds no point, so the line runs straight between its
            // neighbours: with captures in waves 1 and 3 only, the points are at x = 0 and x = 2.
            medians.append(QPointF(i, w.medianReactionMs));
            slowest = std::max(slowest, w.medianReactionMs);
        }
    }
    showRow(in_.WaveTable, evaluation::kWaveCount, whole_, kLime);
    in_.MedianLine->replace(medians);
    // Leaves a tenth of headroom: a slowest median of 500 ms asks for an axis up to 550.
    chartstyle::fitAxis(in_.reactionAxis, 0, slowest * 1.1, 6);
}
