#include "evaluation/ui/UStatistic.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QTabBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "evaluation/GameFigures.h"
#include "platform/Opacity.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/ChartStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/NarrowFace.h"
#include "platform/ui/Placing.h"
#include "platform/ui/Translation.h"

TFStatistic* FStatistic = nullptr;

using chartstyle::GradientFrom;
using evaluation::SeriesPoints;
using platform::bindText;
using platform::FontStyle;
using platform::pixelFont;
using platform::setColours;

namespace {

using platform::kAqua;
using platform::kBlack;
using platform::kLime;
using platform::kRed;
using platform::kWhite;
using platform::named;
using platform::place;

// Places inside a figure group, clear of its title and frame (its contents begin 19 pixels
// down): each row's label, its value wide enough for "-31670" and the "%" sign; the two bars
// between the rows; the dynamic field in a column of its own on the right.
constexpr int kGroupHeight = 104;  // the groups meet without covering each other's frame
constexpr int kRowLeft = 8;
constexpr int kValueLeft = 98;
constexpr int kValueWidth = 56;
constexpr int kPercentLeft = kValueLeft + kValueWidth + 6;
constexpr int kFirstRowTop = 20;  // of the value; its label and "%" stand level with its text
constexpr int kSecondRowTop = 72;
constexpr int kUpperBarTop = 47;
constexpr int kLowerBarTop = 59;
constexpr int kBarWidth = 242;
constexpr int kDynamicLeft = 258;
constexpr int kDynamicWidth = 60;

QLabel* newLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int pixels, const QColor& colour) {
    auto* label = named(new QLabel(text, parent), name);
    label->setFont(pixelFont(pixels));
    setColours(label, colour);
    label->move(left, top);
    return label;
}

QLineEdit* newEdit(QWidget* parent, const char* name, int left, int top, int width) {
    auto* edit = named(new QLineEdit(parent), name);
    edit->setReadOnly(true);
    edit->setFont(pixelFont(13));
    edit->setFocusPolicy(Qt::ClickFocus);
    setColours(edit, kBlack, kWhite);
    edit->setGeometry(left, top, width, 24);
    return edit;
}

QProgressBar* newBar(QWidget* parent, const char* name, int left, int top) {
    auto* bar = named(new QProgressBar(parent), name);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    setColours(bar, kWhite, platform::kGroove);
    bar->setGeometry(left, top, kBarWidth, 9);
    return bar;
}

// A progress bar shows 0..100; a figure beyond (a negative absolute reaction) pins it to an end.
void setBar(QProgressBar* bar, qint32 value) {
    bar->setValue(std::clamp(value, 0, 100));
}

QPlainTextEdit* newFixedMemo(QWidget* parent, const char* name, int pixels, const QColor& colour) {
    auto* memo = named(new QPlainTextEdit(parent), name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFont(pixelFont(pixels));
    setColours(memo, colour, kBlack);
    return memo;
}

// The controls of one figure group: two rows with their value, two bars between them and the
// dynamic field, as the window keeps them.
struct FigureGroup {
    QGroupBox*& box;
    QLineEdit*& first;
    QLineEdit*& second;
    QLineEdit*& dynamic;
    QProgressBar*& upper;
    QProgressBar*& lower;
};

// The captions are the sources of their translations, marked where they are written.
struct FigureGroupNames {
    const char* box;
    const char* caption;
    const char* firstLabel;
    const char* firstText;
    const char* firstEdit;
    const char* upperBar;
    const char* lowerBar;
    const char* secondLabel;
    const char* secondText;
    const char* secondEdit;
    const char* firstPercent;
    const char* secondPercent;
    const char* dynamicLabel;
    const char* dynamicEdit;
};

void newFigureGroup(QWidget* sheet, const FigureGroupNames& n, int top,
                    std::array<QLabel*, 16>& labels, const FigureGroup& g) {
    g.box = named(new QGroupBox(sheet), n.box);
    bindText(g.box, "Statistic", n.caption, platform::TextRole::Title);
    g.box->setFont(pixelFont(11));
    setColours(g.box, kLime);
    place(g.box, {208, top, 325, kGroupHeight});
    auto remember = [&labels](QLabel* label) {
        labels[QStringView(label->objectName()).mid(5).toInt()] = label;
        return label;
    };
    // The labels' widths are fitted to their texts by TFStatistic::fitLabels.
    auto row = [&](const char* labelName, const char* text, const char* editName,
                   const char* percentName, int top) {
        QLabel* label =
            remember(newLabel(g.box, labelName, QString(), kRowLeft, top + 4, 13, kWhite));
        bindText(label, "Statistic", text);
        QLineEdit* value = newEdit(g.box, editName, kValueLeft, top, kValueWidth);
        remember(
            newLabel(g.box, percentName, QStringLiteral("%"), kPercentLeft, top + 2, 16, kLime));
        return value;
    };
    g.first = row(n.firstLabel, n.firstText, n.firstEdit, n.firstPercent, kFirstRowTop);
    g.upper = newBar(g.box, n.upperBar, kRowLeft, kUpperBarTop);
    g.lower = newBar(g.box, n.lowerBar, kRowLeft, kLowerBarTop);
    g.second = row(n.secondLabel, n.secondText, n.secondEdit, n.secondPercent, kSecondRowTop);
    QLabel* dynamic = remember(
        newLabel(g.box, n.dynamicLabel, QString(), kDynamicLeft, kFirstRowTop + 4, 11, kLime));
    bindText(dynamic, "Statistic", QT_TRANSLATE_NOOP("Statistic", "динамика"));
    dynamic->resize(kDynamicWidth, 13);
    g.dynamic = newEdit(g.box, n.dynamicEdit, kDynamicLeft, kUpperBarTop - 3, kDynamicWidth);
}

QValueAxis* valueAxis(QChartView* view, Qt::Orientation orientation) {
    return chartstyle::valueAxis(view->chart(), orientation);
}

// A value axis in the charts' small faces, its ticks fitted to the data.
QValueAxis* addAxis(QChart* chart, Qt::Alignment alignment) {
    return chartstyle::addFittedAxis(chart, alignment, pixelFont(10),
                                     pixelFont(10, FontStyle::Bold));
}

// Shows the axis's title, in the player's language.
void bindAxisTitle(QAbstractAxis* axis, const char* source) {
    bindText(axis, "Statistic", source);
    axis->setTitleVisible(true);
}

// A line chart with a bottom axis of point positions and a left value axis, titled by the
// sources of their translations (the left axis untitled without one).
QChartView* newLineChart(QWidget* sheet, const char* name, const char* title, const char* leftTitle,
                         GradientFrom gradient, QRect at) {
    QChartView* view =
        chartstyle::newChartView(sheet, QString::fromLatin1(name), QString(), QMargins(2, 0, 2, 0));
    place(view, at);
    QChart* chart = view->chart();
    bindText(chart, "Statistic", title);
    chart->setTitleFont(pixelFont(11, FontStyle::Bold));
    chartstyle::setGradientBackground(chart, gradient);
    addAxis(chart, Qt::AlignBottom);
    QValueAxis* left = addAxis(chart, Qt::AlignLeft);
    if (leftTitle) bindAxisTitle(left, leftTitle);
    return view;
}

QLineSeries* addLine(QChartView* view, const char* name, const QColor& colour) {
    const QString title = QString::fromLatin1(name);
    return chartstyle::addLineSeries(view->chart(), title, title, colour,
                                     valueAxis(view, Qt::Horizontal),
                                     valueAxis(view, Qt::Vertical));
}

// Fills the chart's series (one call each) and fits both axes to what they now hold.
void fillLineChart(QChartView* view,
                   std::initializer_list<std::pair<QLineSeries*, const SeriesPoints*>> lines) {
    qint32 low = 0, high = 1;
    size_t points = 0;
    for (const auto& [series, data] : lines) {
        chartstyle::fillLine(series, data->values, QColor::fromRgb(data->colour));
        points = std::max(points, data->values.size());
        for (const qint32 v : data->values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    const int plotHeight = view->height() - 40;
    const int plotWidth = view->width() - 40;
    chartstyle::fitAxis(valueAxis(view, Qt::Horizontal), 0, qreal(points > 1 ? points - 1 : 1),
                        std::max(2, plotWidth / 45));
    chartstyle::fitAxis(valueAxis(view, Qt::Vertical), low, high, std::max(2, plotHeight / 22));
}

// The bars of a low chart stand as close as its plot's height makes them: each bar's value is
// written beside it only where a line of text fits between the bars, and the left axis labels
// every first, second, third or fifth cell, so that its labels never run into each other.
void fitBarLabels(QChartView* view, QHorizontalBarSeries* series, const QBarSet* bars) {
    const qreal height = view->chart()->plotArea().height();
    if (height <= 0) return;  // not laid out yet
    const qreal pitch = height / std::max<qsizetype>(1, bars->count());
    series->setLabelsVisible(pitch >= QFontMetricsF(bars->labelFont()).height());
    QValueAxis* left = valueAxis(view, Qt::Vertical);
    const qreal room = 1.5 * QFontMetricsF(left->labelsFont()).height();
    int step = 1;
    for (const int s : {1, 2, 3, 5, 10}) {
        step = s;
        if (pitch * s >= room) break;
    }
    left->setTickInterval(step);
}

const char* const kReactionCaption = QT_TRANSLATE_NOOP("Statistic", "Задержка");

// The tabs Capturing and Reaction, which differ only in their names: the captions and titles
// are the sources of their translations.
struct LineTabNames {
    const char* sheet;
    const char* caption;
    const char* memo;
    const char* chart;
    const char* title;
    const char* series;
    const char* changesChart;
    const char* changesTitle;
    const char* changes;
    const char* zeroLine;
};
const LineTabNames kLineTabs[] = {
    {"TabSheet3", QT_TRANSLATE_NOOP("Statistic", "Capturing"), "Memo1", "Chart2",
     QT_TRANSLATE_NOOP("Statistic", "CapturedPer(10)Second"), "Series2", "Chart3",
     QT_TRANSLATE_NOOP("Statistic", "Dynamic of CapturedPer(10)Second"), "Series3", "Series6"},
    {"TabSheet4", QT_TRANSLATE_NOOP("Statistic", "Reaction"), "Memo2", "Chart4",
     QT_TRANSLATE_NOOP("Statistic", "ReactionPer(10)Second"), "Series4", "Chart5",
     QT_TRANSLATE_NOOP("Statistic", "Dynamic of ReactionPer(10)Second"), "Series5", "Series7"},
};

const char* const kTotalPointLegend = QT_TRANSLATE_NOOP("Statistic",
                                                        "0-109      = оч.плохо\n"
                                                        "110-134  = плохо\n"
                                                        "135-154  = нормально\n"
                                                        "155-169  = лучше\n"
                                                        "170-189  = хорошо   \n"
                                                        "190-220  = отлично!");

// The help tab: one text for each chart, two blank lines between them.
const char* const kHelp[] = {
    QT_TRANSLATE_NOOP("Statistic",
                      "*ActionPerSecond - количество действий (кликов) мышкой в секунду"),
    QT_TRANSLATE_NOOP("Statistic",
                      "*Dynamic of ActionPerSecond - изменения (динамика) ActionPerSecond "),
    QT_TRANSLATE_NOOP("Statistic",
                      "*APS Per AllTime - Это время(кол-во секунд), в которое было произведено \n"
                      "то или иное количество действий (кликов) мышкой за секунду\n"
                      "к примеру: за всю игру ровно 15 сек ваш ActionPerSecond был равен 2"),
    QT_TRANSLATE_NOOP("Statistic",
                      "*CapturedPer(10)Second - колво удачных кликов (захватов) \n"
                      "за 10 ед. времени (величина относительная и не = реальным секундам)"),
    QT_TRANSLATE_NOOP("Statistic",
                      "*Dynamic of CapturedPer(10)Second - изменения (динамика) \n"
                      "CapturedPer(10)Second"),
    QT_TRANSLATE_NOOP("Statistic",
                      "*ReactionPer(10)Second - скорость, реакция, чем выше, тем лучше.\n"
                      "максимум на графике = 50  (50 на графике = 100% в статистике)\n"
                      "скорость за 10 ед. времени (величина относительная и не = реальным \n"
                      "секундам)"),
    QT_TRANSLATE_NOOP("Statistic",
                      "*Dynamic of ReactionPer(10)Second - изменения (динамика) \n"
                      "ReactionPer(10)Second"),
};

QString helpText() {
    QStringList parts;
    for (const char* part : kHelp) parts.append(QCoreApplication::translate("Statistic", part));
    return parts.join(QStringLiteral("\n\n\n"));
}

}  // namespace

TFStatistic::TFStatistic() {
    setObjectName(QStringLiteral("FStatistic"));
    bindText(this, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Statistica"),
             platform::TextRole::Title);
    setFixedBorderIcons();
    setClientSize(544, 496);
    setAlphaBlendValue(220);
    setFont(pixelFont(11));
    setColours(this, kWhite, kBlack);
    insides_ = new platform::LazyInsides(this, [this] { buildInsides(); });
}

void TFStatistic::makeInsides() {
    insides_->build();
}

void TFStatistic::buildInsides() {
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setDocumentMode(false);
    // The tabs in the classic light face with black captions, readable over the black window.
    QPalette tabs = PageControl1->tabBar()->palette();
    for (const auto role : {QPalette::Window, QPalette::Button})
        tabs.setColor(role, platform::kClassicFace);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
        tabs.setColor(role, kBlack);
    PageControl1->tabBar()->setPalette(tabs);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(PageControl1);

    buildMainTab();
    buildActionTab();
    buildLineTab(LineTab::Capturing);
    buildLineTab(LineTab::Reaction);
    buildHelpTab();
    buildAnalysisTabs();
    PageControl1->setCurrentWidget(TabSheet1);
    showOwnTexts();
    emit insidesMade();
}

void TFStatistic::showOwnTexts() {
    Memo3->setPlainText(QCoreApplication::translate("Statistic", kTotalPointLegend));
    Memo4->setPlainText(helpText());
    fitLabels();
}

void TFStatistic::fitLabels() {
    // Measuring loads the labels' fonts, which a window never shown does not need: a hidden
    // window measures as it is first shown.
    textsFitted_ = isVisible();
    if (!textsFitted_) return;
    for (int i = 1; i <= 6; ++i) {  // the rows' labels, clear of the value beside them
        platform::refitLabel(Label[i], kValueLeft - kRowLeft - 6);
        Label[i]->adjustSize();
        Label[i]->resize(Label[i]->width(), 16);
    }
    for (int i = 7; i <= 12; ++i)  // the percent signs
        Label[i]->resize(std::max(14, Label[i]->sizeHint().width()), 20);
    for (int i = 13; i <= 15; ++i) platform::refitLabel(Label[i], kDynamicWidth);
    platform::refitLabel(StaticText1, 210);
    fitTotalPoint();
}

void TFStatistic::fitTotalPoint() {
    if (textsFitted_) STTPoint->resize(std::max(19, STTPoint->sizeHint().width()), 36);
}

void TFStatistic::showEvent(QShowEvent* event) {
    // Before the first paint, so the window never shows unmeasured labels.
    if (!textsFitted_) fitLabels();  // isVisible() holds by now
    platform::Form::showEvent(event);
}

void TFStatistic::retranslated() {
    if (!insides_->isBuilt()) return;  // made later, in the language of then
    showOwnTexts();
    // The first line of the reaction memo is its caption; the lines of the games shown stay.
    Memo2->setFirstLine(QCoreApplication::translate("Statistic", kReactionCaption));
    retranslateAnalysisTabs();
}

QWidget* TFStatistic::addSheet(const char* name, const char* caption) {
    auto* sheet = named(new QWidget(), name);
    setColours(sheet, kBlack, kBlack);
    sheet->installEventFilter(this);
    platform::bindTabText(PageControl1, PageControl1->addTab(sheet, QString()), "Statistic",
                          caption);
    return sheet;
}

bool TFStatistic::eventFilter(QObject* watched, QEvent* event) {
    QChartView* zooming = charts_.Chart1;
    if (zooming && watched == zooming->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            zooming->chart()->setAnimationOptions(QChart::GridAxisAnimations);
        return platform::Form::eventFilter(watched, event);
    }
    // Controls laid out past the edge of their sheet are kept inside it, so no scroll bar or
    // frame is cut off.
    if (event->type() == QEvent::Resize) platform::keepInside(static_cast<QWidget*>(watched));
    // A tab's charts are brought up to date as it is shown (made by then, if they were not).
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::Show)
        for (ChartTab& tab : chartTabs_)
            if (tab.sheet == watched) refill(tab);
    return platform::Form::eventFilter(watched, event);
}

void TFStatistic::buildMainTab() {
    TabSheet1 = addSheet("TabSheet1", QT_TRANSLATE_NOOP("Statistic", "main"));
    TabSheet1->setFont(pixelFont(11));
    setColours(TabSheet1, kWhite, kBlack);

    ImageST1 = new platform::Picture(TabSheet1, QStringLiteral("ImageST1"),
                                     QStringLiteral("stat_logo.jpg"), true);
    place(ImageST1, {0, 8, 201, 417});
    Image1 = new platform::Picture(TabSheet1, QStringLiteral("Image1"),
                                   QStringLiteral("ok_button.png"), false);
    place(Image1, {485, 432, 44, 30});
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setOnClick([this] { Image1Click(); });
    // On the foot of the logo: the row below holds the Total Point, its notes and the Ok.
    BReplay = platform::placed(new QPushButton(TabSheet1), "BReplay", {122, 398, 74, 24});
    platform::bindText(BReplay, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Повтор"));
    connect(BReplay, &QPushButton::clicked, this, &TFStatistic::replayRequested);

    // The three groups stand one below the other.
    const FigureGroupNames names[] = {
        {"GBAccure", QT_TRANSLATE_NOOP("Statistic", "Точность кликов"), "Label1",
         QT_TRANSLATE_NOOP("Statistic", "По целям"), "EditIn", "ProgressBarIN", "ProgressBarOut",
         "Label2", QT_TRANSLATE_NOOP("Statistic", "В пустоту"), "EditOut", "Label7", "Label8",
         "Label13", "EditAccureDynamic"},
        {"GBCaptured", QT_TRANSLATE_NOOP("Statistic", "Захваты целей"), "Label3",
         QT_TRANSLATE_NOOP("Statistic", "Закликал"), "Editcaptured", "ProgressBarcaptured",
         "ProgressBarNONcaptured", "Label4", QT_TRANSLATE_NOOP("Statistic", "Пропустил"),
         "EditNONcaptured", "Label9", "Label10", "Label14", "EditCaptureDynamic"},
        {"GBreaction", QT_TRANSLATE_NOOP("Statistic", "Реакция"), "Label5",
         QT_TRANSLATE_NOOP("Statistic", "Закликаных"), "Editreaction", "PBreaction",
         "PBreactionAbsolute", "Label6", QT_TRANSLATE_NOOP("Statistic", "Абсолютная"),
         "EditreactionA", "Label11", "Label12", "Label15", "EditeactionDynamic"},
    };
    const FigureGroup groups[] = {
        {GBAccure, EditIn, EditOut, EditAccureDynamic, ProgressBarIN, ProgressBarOut},
        {GBCaptured, Editcaptured, EditNONcaptured, EditCaptureDynamic, ProgressBarcaptured,
         ProgressBarNONcaptured},
        {GBreaction, Editreaction, EditreactionA, EditeactionDynamic, PBreaction,
         PBreactionAbsolute},
    };
    for (int i = 0; i < 3; ++i)
        newFigureGroup(TabSheet1, names[i], i * kGroupHeight, Label, groups[i]);

    GBTraking = named(new QGroupBox(TabSheet1), "GBTraking");
    bindText(GBTraking, "Statistic", QT_TRANSLATE_NOOP("Statistic", "Расшифровка Total Point"),
             platform::TextRole::Title);
    GBTraking->setFont(pixelFont(11));
    setColours(GBTraking, kLime, kBlack);
    place(GBTraking, {208, 312, 325, 113});
    Memo3 = newFixedMemo(GBTraking, "Memo3", 11, kLime);
    Memo3->setGeometry(8, 20, 225, 81);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setFocusPolicy(Qt::NoFocus);
    Memo3->document()->setDocumentMargin(0);

    StaticText1 = named(new QLabel(TabSheet1), "StaticText1");
    bindText(StaticText1, "Statistic", QT_TRANSLATE_NOOP("Statistic", "TOTAL POINT :"));
    // In the face of the figure beside it, which every desktop has.
    StaticText1->setFont(pixelFont(27, FontStyle::Bold));
    setColours(StaticText1, platform::kReadableBlue);
    place(StaticText1, {0, 432, 210, 35});

    STTPoint = named(new QLabel(QStringLiteral("0"), TabSheet1), "STTPoint");
    STTPoint->setFont(pixelFont(27, FontStyle::Bold));
    setColours(STTPoint, kRed);
    STTPoint->move(216, 432);
    STTPoint->resize(19, 36);  // as wide as its figure once shown (fitTotalPoint)

    // Between the figure and the Ok picture, small and amber: seen, not shouting.
    LNote = newLabel(TabSheet1, "LNote", QString(), 292, 432, 10, platform::kAmber);
    LNote->setWordWrap(true);
    LNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(LNote, {292, 432, 186, 34});
    LNote->hide();
    // A kept game's bests where the note would be, in lime and small enough for two of them;
    // the hint holds them all.
    LBests = newLabel(TabSheet1, "LBests", QString(), 292, 426, 9, kLime);
    LBests->setWordWrap(true);
    LBests->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(LBests, {292, 426, 190, 46});
    LBests->hide();
}

void TFStatistic::buildActionTab() {
    TabSheet2 = addSheet("TabSheet2", QT_TRANSLATE_NOOP("Statistic", "action/sec"));
    makeWhenShown(
        TabSheet2, [this] { makeActionCharts(); }, [this] { fillActionCharts(); });
}

void TFStatistic::makeActionCharts() {
    Charts& c = charts_;
    c.Chart1 = newLineChart(TabSheet2, "Chart1", QT_TRANSLATE_NOOP("Statistic", "ActionPerSecond"),
                            QT_TRANSLATE_NOOP("Statistic", "Action"), GradientFrom::Centre,
                            {0, 0, 537, 233});
    // Dragging a rectangle zooms in, animated; the right button zooms back out. The animation is
    // switched on by the press that starts a zoom, so a new game's axes appear at once.
    c.Chart1->setRubberBand(QChartView::RectangleRubberBand);
    c.Chart1->viewport()->installEventFilter(this);
    c.Series1 = addLine(c.Chart1, "Series1", kRed);

    c.Chart6 = newLineChart(
        TabSheet2, "Chart6", QT_TRANSLATE_NOOP("Statistic", "Dynamic of ActionPerSecond"),
        QT_TRANSLATE_NOOP("Statistic", "Action"), GradientFrom::Centre, {0, 232, 537, 113});
    c.Series8 = addLine(c.Chart6, "Series8", kRed);
    c.Series10 = addLine(c.Chart6, "Series10", platform::kDarkGreen);

    // The chart is low: small faces leave room for a label per bar and for the axis titles.
    const chartstyle::BarChart aps = chartstyle::newBarChart(
        TabSheet2, QStringLiteral("Chart7"), QMargins(2, 0, 2, 5), Qt::Horizontal,
        QStringLiteral("Series9"), QStringLiteral("Series9Bars"), 0.7);
    c.Chart7 = aps.view;
    c.Series9 = static_cast<QHorizontalBarSeries*>(aps.series);
    c.Series9Bars = aps.bars;
    place(c.Chart7, {0, 344, 537, 129});
    QChart* chart = c.Chart7->chart();
    bindText(chart, "Statistic", QT_TRANSLATE_NOOP("Statistic", "APS Per AllTime"));
    chart->setTitleFont(pixelFont(10, FontStyle::Bold));
    chartstyle::setGradientBackground(chart, GradientFrom::Centre);
    c.Series9->setName(QStringLiteral("Series9"));
    c.Series9->setLabelsVisible(true);
    c.Series9->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    c.Series9->setLabelsFormat(QStringLiteral("@value"));
    c.Series9Bars->setColor(kRed);
    c.Series9Bars->setLabelColor(kBlack);
    c.Series9Bars->setLabelFont(pixelFont(10, FontStyle::Bold));
    // Each bar shaded across its thickness, light at the top to dark at the bottom.
    QLinearGradient shade(0, 0, 0, 1);
    shade.setCoordinateMode(QGradient::ObjectBoundingMode);
    shade.setColorAt(0, platform::kLightRed);
    shade.setColorAt(0.45, kRed);
    shade.setColorAt(1, platform::kDarkRed);
    c.Series9Bars->setBrush(QBrush(shade));
    c.Series9Bars->setPen(QPen(platform::kDarkRed, 1));
    QValueAxis* bottom =
        chartstyle::addFittedAxis(chart, Qt::AlignBottom, pixelFont(9), pixelFont(9));
    bindAxisTitle(bottom, QT_TRANSLATE_NOOP("Statistic", "Time(second)"));
    QFont narrow = pixelFont(9);
    narrow.setStretch(QFont::Condensed);
    QValueAxis* left = chartstyle::addFittedAxis(chart, Qt::AlignLeft, pixelFont(9), narrow);
    bindAxisTitle(left, QT_TRANSLATE_NOOP("Statistic", "ActionPerSecond"));
    c.Series9->attachAxis(bottom);
    c.Series9->attachAxis(left);
    connect(chart, &QChart::plotAreaChanged, this,
            [this] { fitBarLabels(charts_.Chart7, charts_.Series9, charts_.Series9Bars); });
}

void TFStatistic::buildLineTab(LineTab tab) {
    const LineTabNames& n = kLineTabs[int(tab)];
    QWidget* sheet = addSheet(n.sheet, n.caption);
    auto* memo = platform::placed(new LineMemo(sheet), n.memo, {0, 0, 97, 481});
    setColours(memo, kBlack, kWhite);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (tab == LineTab::Capturing) {
        TabSheet3 = sheet;
        Memo1 = memo;
    } else {
        TabSheet4 = sheet;
        Memo2 = memo;
        Memo2->setReadOnly(true);
        Memo2->setPlainText(QCoreApplication::translate("Statistic", kReactionCaption));
    }
    makeWhenShown(
        sheet, [this, sheet, tab] { makeLineCharts(sheet, tab); },
        [this, tab] { tab == LineTab::Capturing ? fillCapturingCharts() : fillReactionCharts(); });
}

TFStatistic::LineCharts TFStatistic::lineCharts(LineTab tab) {
    Charts& c = charts_;
    if (tab == LineTab::Capturing) return {c.Chart2, c.Series2, c.Chart3, c.Series3, c.Series6};
    return {c.Chart4, c.Series4, c.Chart5, c.Series5, c.Series7};
}

void TFStatistic::makeLineCharts(QWidget* sheet, LineTab tab) {
    const LineTabNames& n = kLineTabs[int(tab)];
    const LineCharts c = lineCharts(tab);
    c.chart = newLineChart(sheet, n.chart, n.title, nullptr, GradientFrom::Left, {96, 0, 441, 241});
    c.series = addLine(c.chart, n.series, kRed);
    c.changesChart = newLineChart(sheet, n.changesChart, n.changesTitle, nullptr,
                                  GradientFrom::Left, {96, 240, 441, 233});
    c.changes = addLine(c.changesChart, n.changes, kRed);
    c.zeroLine = addLine(c.changesChart, n.zeroLine, platform::kDarkGreen);
    if (tab == LineTab::Capturing) c.changes->setName(QStringLiteral("Series3x"));
}

void TFStatistic::makeWhenShown(QWidget* sheet, std::function<void()> make,
                                std::function<void()> fill) {
    const size_t i = chartTabs_.size();
    chartTabs_.push_back({sheet, nullptr, std::move(fill)});
    chartTabs_[i].lazy = new platform::LazyInsides(sheet, [this, sheet, i, make] {
        make();
        // On a sheet laid out already, kept inside it as its resize did for what it held then.
        if (!sheet->testAttribute(Qt::WA_PendingResizeEvent)) platform::keepInside(sheet);
        // Every chart of the window can be saved as a picture.
        platform::addSavePictureMenus(sheet);
        refill(chartTabs_[i]);
    });
}

void TFStatistic::refill(ChartTab& tab) {
    if (!tab.lazy->isBuilt() || tab.filledWith == gamesShown_) return;
    tab.fill();
    tab.filledWith = gamesShown_;
}

const TFStatistic::Charts& TFStatistic::charts() {
    makeInsides();
    for (ChartTab& tab : chartTabs_) {
        tab.lazy->build();
        refill(tab);
    }
    return charts_;
}

void TFStatistic::buildHelpTab() {
    TabSheet6 = addSheet("TabSheet6", QT_TRANSLATE_NOOP("Statistic", "Help"));
    Memo4 = newFixedMemo(TabSheet6, "Memo4", 13, kAqua);
    Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(Memo4, {1, 3, 536, 462});
}

void TFStatistic::FormCreate(bool bendForm, int scrollPosition) {
    setAlphaBlend(bendForm);
    setAlphaBlendValue(platform::opacityLevel(scrollPosition));
}

void TFStatistic::Image1Click() {
    close();
}

void TFStatistic::showNote(const QString& note) {
    makeInsides();
    LNote->setText(note);
    LNote->setVisible(!note.isEmpty());
}

void TFStatistic::appendStartLine(const QString& line) {
    makeInsides();
    Memo1->appendPlainText(line);
}

void TFStatistic::showBests(const QString& line) {
    makeInsides();
    LBests->setText(line);
    LBests->setToolTip(line);
    LBests->setVisible(!line.isEmpty());
}

void TFStatistic::showFigures(const evaluation::GameFigures& f) {
    makeInsides();
    Memo1->appendLines(f.clickTimeLines);
    Memo2->appendLines(f.reactionLines);
    showAccuracy(f);
    showCaptureRate(f);
    showReaction(f);
    EditAccureDynamic->setText(QString::number(f.actionRate.perSlot.dynamic));
    // The charts of a tab on the screen show it now, the others when they are shown.
    figures_ = f;
    ++gamesShown_;
    for (ChartTab& tab : chartTabs_)
        if (tab.sheet->isVisible()) refill(tab);
}

void TFStatistic::showAccuracy(const evaluation::GameFigures& f) {
    setBar(ProgressBarIN, f.accuracy.part);
    setBar(ProgressBarOut, f.accuracy.rest);
    EditIn->setText(QString::number(f.accuracy.part));
    EditOut->setText(QString::number(f.accuracy.rest));
}

void TFStatistic::showCaptureRate(const evaluation::GameFigures& f) {
    const evaluation::CaptureRateFigures& c = f.captureRate;
    setBar(ProgressBarcaptured, c.rate.part);
    setBar(ProgressBarNONcaptured, c.rate.rest);
    Editcaptured->setText(QString::number(c.rate.part));
    EditNONcaptured->setText(QString::number(c.rate.rest));
    EditCaptureDynamic->setText(QString::number(c.perSlot.dynamic));
}

void TFStatistic::showReaction(const evaluation::GameFigures& f) {
    const evaluation::ReactionFigures& r = f.reaction;
    setBar(PBreaction, r.reaction);
    setBar(PBreactionAbsolute, r.absolute);
    Editreaction->setText(QString::number(r.reaction));
    EditreactionA->setText(QString::number(r.absolute));
    STTPoint->setText(QString::number(r.totalPoint));
    fitTotalPoint();
    EditeactionDynamic->setText(QString::number(r.dynamic));
}

void TFStatistic::fillCapturingCharts() {
    const Charts& c = charts_;
    const evaluation::SlotSeries& perSlot = figures_->captureRate.perSlot;
    fillLineChart(c.Chart2, {{c.Series2, &perSlot.counts}});
    fillLineChart(c.Chart3, {{c.Series3, &perSlot.changes}, {c.Series6, &perSlot.zeroLine}});
}

void TFStatistic::fillReactionCharts() {
    const Charts& c = charts_;
    const evaluation::ReactionFigures& r = figures_->reaction;
    fillLineChart(c.Chart4, {{c.Series4, &r.series4}});
    fillLineChart(c.Chart5, {{c.Series5, &r.series5}, {c.Series7, &r.series7}});
}

void TFStatistic::fillActionCharts() {
    const Charts& c = charts_;
    const evaluation::ActionRateFigures& a = figures_->actionRate;
    c.Chart1->chart()->setAnimationOptions(QChart::NoAnimation);
    fillLineChart(c.Chart1, {{c.Series1, &a.perSlot.counts}});
    fillLineChart(c.Chart6, {{c.Series8, &a.perSlot.changes}, {c.Series10, &a.perSlot.zeroLine}});

    QList<qreal> bars;
    qint32 longest = 1;
    for (size_t i = 0; i < a.bars.values.size(); ++i) {
        bars.append(a.bars.values[i]);
        longest = std::max(longest, a.bars.values[i]);
    }
    c.Series9Bars->remove(0, c.Series9Bars->count());
    c.Series9Bars->append(bars);
    // The bar of cell i stands at i on the left axis, which labels plain values.
    const int count = std::max(1, int(bars.size()));
    QValueAxis* left = valueAxis(c.Chart7, Qt::Vertical);
    left->setRange(-0.5, count - 0.5);
    left->setTickAnchor(0);
    fitBarLabels(c.Chart7, c.Series9, c.Series9Bars);
    // Room to the right of the longest bar for its value.
    chartstyle::fitAxis(valueAxis(c.Chart7, Qt::Horizontal), 0, longest * 1.15, 10);
}
