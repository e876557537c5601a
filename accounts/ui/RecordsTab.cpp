/*
 * Shows an account's records on one tab: a table of best figures, lines about streaks and the
 * daily goal, and a bar chart of recent days. The widgets are made once, at construction or later,
 * while the data arrives separately and is only remembered until they exist. One refresh function
 * then writes the remembered records, day and goal into the widgets; it runs after building, after
 * new data and after a language change. Without records a notice takes the place of all the rest.
 */
#include "accounts/ui/RecordsTab.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QtCharts/QBarSeries>
#include <algorithm>

#include "accounts/RecordTexts.h"
#include "platform/ui/ChartStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FigureTable.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

namespace accounts {

namespace {

using platform::kAqua;
using platform::kLime;
using platform::pixelFont;

// Must equal the context written out in the QT_TRANSLATE_NOOP calls below: under another name the
// lookup finds no translation and returns the source text.
constexpr const char* kContext = "Records";
const QColor kBarColour(0xFF, 0x00, 0x00);
const QColor kAmber(0xE0, 0xB0, 0x40);

// Translates at the moment of the call, so a text made with it stays in the old language until
// show() runs again.
QString text(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

QLabel* newLine(QWidget* parent, const char* name, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(pixelFont(12));
    platform::setColours(label, colour);
    label->setContentsMargins(4, 1, 4, 1);
    return label;
}

// Works on its own copy; the check matters because an empty string has no first character to write
// to.
QString capitalised(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

}  // namespace

// Unless told to build now, only the name and colours are set here, and the child widgets wait for
// build().
RecordsTab::RecordsTab(QWidget* parent, TabBuild when) : QWidget(parent) {
    setObjectName(QStringLiteral("TabRecords"));
    platform::setColours(this, Qt::white, Qt::black);
    if (when == TabBuild::Now) build();
}

// A repeated call returns at once, since a second pass would make a second set of widgets. The
// closing show() is this class's own refresh, not QWidget::show(): it fills in whatever
// showRecords() stored earlier and does not make the tab itself visible.
void RecordsTab::build() {
    if (isBuilt()) return;
    NoRecords = newLine(this, "NoRecords", kAmber);
    NoRecords->setWordWrap(true);
    NoRecords->setAlignment(Qt::AlignCenter);
    platform::bindText(NoRecords, kContext,
                       QT_TRANSLATE_NOOP("Records",
                                         "Рекордов нет: ни один счёт не загружен, или история "
                                         "счёта не прошла проверку (изменена вручную или "
                                         "повреждена). Рекорды считаются только по сохранённым "
                                         "играм."));

    // Parent of everything but the notice, so that show() can switch between the two with one call
    // each.
    content_ = new QWidget(this);
    BestTable = platform::newFigureTable(
        content_, QStringLiteral("BestTable"), kContext,
        {QT_TRANSLATE_NOOP("Records", "Рекорд"), QT_TRANSLATE_NOOP("Records", "Лучшее"),
         QT_TRANSLATE_NOOP("Records", "Дата"), QT_TRANSLATE_NOOP("Records", "Игра")},
        12);
    BestTable->setRowCount(kBestFigureCount);
    // The order counts: this call sets every column, and the next makes an exception of the name
    // column, which takes the width left over.
    BestTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    BestTable->horizontalHeader()->setSectionResizeMode(Figure, QHeaderView::Stretch);
    BestTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BestTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, a row that did not fit would be out of sight, so the height is
    // fixed to hold them all. For example, a 24-pixel header and 8 rows of 20 would give 24 + 160
    // + 4 = 188.
    BestTable->setFixedHeight(BestTable->horizontalHeader()->sizeHint().height() +
                              kBestFigureCount * BestTable->verticalHeader()->defaultSectionSize() +
                              4);

    StreakLabel = newLine(content_, "StreakLabel", kLime);
    StreakLabel->setFont(pixelFont(15, platform::FontStyle::Bold));
    // Wraps rather than squeeze the table beside it.
    StreakLabel->setWordWrap(true);
    LongestLabel = newLine(content_, "LongestLabel", kAqua);
    LongestLabel->setWordWrap(true);
    TodayLabel = newLine(content_, "TodayLabel", kLime);
    GoalLabel = newLine(content_, "GoalLabel", kAqua);
    GoalLabel->setWordWrap(true);

    DaysChart = chartstyle::newChartView(content_, QStringLiteral("DaysChart"), QString(),
                                         QMargins(2, 2, 2, 2));
    QChart* chart = DaysChart->chart();
    platform::bindText(chart, kContext,
                       QT_TRANSLATE_NOOP("Records", "Лучшая игра каждого из последних 30 дней"));
    chart->setTitleFont(pixelFont(12, platform::FontStyle::Bold, platform::kArial));
    chartstyle::setGradientBackground(chart, chartstyle::GradientFrom::Centre, 0.75);
    auto* bars = new QBarSeries(chart);
    bars->setBarWidth(0.7);
    DayBests = new QBarSet(QStringLiteral("Total Point"), bars);
    DayBests->setObjectName(QStringLiteral("DayBests"));
    DayBests->setColor(kBarColour);
    DayBests->setBorderColor(kBarColour.darker(140));
    // A day that met the daily goal stands out in lime.
    DayBests->setSelectedColor(kLime);
    // The set goes into the series and the series into the chart before any axis is attached: Qt
    // Charts refuses to attach an axis to a series that is not in a chart.
    bars->append(DayBests);
    chart->addSeries(bars);
    dayAxis_ = new QBarCategoryAxis(chart);
    dayAxis_->setLabelsFont(pixelFont(9));
    // Upright, thirty days' numbers side by side are cut to dots.
    dayAxis_->setLabelsAngle(-90);
    chart->addAxis(dayAxis_, Qt::AlignBottom);
    bars->attachAxis(dayAxis_);
    pointsAxis_ = chartstyle::addValueAxis(chart, Qt::AlignLeft, QStringLiteral("Total Point"));
    pointsAxis_->setLabelsFont(pixelFont(10));
    pointsAxis_->setTitleFont(pixelFont(11, platform::FontStyle::Plain, platform::kArial));
    chartstyle::setFittedTicks(pointsAxis_);
    bars->attachAxis(pointsAxis_);

    auto* side = new QVBoxLayout;
    side->setSpacing(2);
    side->addWidget(StreakLabel);
    side->addWidget(LongestLabel);
    side->addWidget(TodayLabel);
    side->addWidget(GoalLabel);
    // Takes up the spare height, keeping the labels together at the top.
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    // The table and the labels share the width 4 to 3: of 706 pixels, 6 go to the spacing, 400 to
    // the table and 300 to the labels, as long as the table's minimum width allows it.
    top->addWidget(BestTable, 4);
    top->addLayout(side, 3);
    auto* inner = new QVBoxLayout(content_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(4);
    inner->addLayout(top);
    inner->addWidget(DaysChart, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(NoRecords);
    // A hidden widget takes no room in a layout, so whichever of the two is visible has the tab to
    // itself.
    layout->addWidget(content_, 1);
    show();
}

// Bound texts are translated again first, then show() composes the others. The order matters, as
// show() measures the table's headers for its minimum width. An unbuilt tab has nothing to
// translate.
void RecordsTab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && isBuilt()) {
        platform::retranslateTree(this);
        show();
    }
    QWidget::changeEvent(event);
}

// Keeps the pointer, not a copy: the records must live until another call replaces them, because a
// language change reads them again. Null means there are none to show, and a goal of 0 or less
// means no goal.
void RecordsTab::showRecords(const Records* records, Day today, qint32 goal) {
    records_ = records;
    today_ = today;
    goal_ = goal;
    if (isBuilt()) show();
}

void RecordsTab::show() {
    NoRecords->setVisible(!records_);
    content_->setVisible(records_);
    if (!records_) {
        // The labels and table keep their old contents, hidden with content_; the next call with
        // records overwrites them.
        DayBests->remove(0, DayBests->count());
        return;
    }
    const Records& r = *records_;

    for (int f = 0; f < kBestFigureCount; ++f) {
        // The loop index is both the table row and the figure, so the figures must be numbered
        // from 0 without gaps.
        const auto figure = BestFigure(f);
        const Best& best = r.best(figure);
        platform::setFigure(BestTable, f, Figure, capitalised(figureName(figure)), kLime);
        platform::setFigure(BestTable, f, Value,
                            best.has() ? figureValue(figure, best.value) : QStringLiteral("—"));
        platform::setFigure(BestTable, f, Date, best.has() ? dayText(best.day) : QString());
        platform::setFigure(
            BestTable, f, Game,
            best.has() ? text(QT_TRANSLATE_NOOP("Records", "№ %1")).arg(best.game) : QString());
    }

    // The table is never narrower than its texts, in either language: a figure's name cut to
    // "Реакци..." tells nothing.
    const QAbstractItemView* view = BestTable;  // where the hint of a column is public
    // Starts with the frame on both sides and adds the wider of cells and header for each column:
    // cells of 120 under a header of 80 count as 120. It has to follow the loop above, which sets
    // the texts measured.
    int width = 2 * BestTable->frameWidth();
    for (int c = 0; c < BestColumns; ++c)
        width +=
            std::max(view->sizeHintForColumn(c), BestTable->horizontalHeader()->sectionSizeHint(c));
    BestTable->setMinimumWidth(width);

    const Streak now = r.currentStreak(today_);
    StreakLabel->setText(
        now.days > 0
            ? text(QT_TRANSLATE_NOOP("Records", "Серия: %1")).arg(streakText(now))
            : text(QT_TRANSLATE_NOOP("Records", "Серии нет: сыграйте сегодня, чтобы её начать")));
    const Streak longest = r.longestStreak();
    // No streak leaves the line blank, a single day shows one date, and longer streaks show both
    // ends. The two or three texts go into one arg() call, so a percent sign inside one is not
    // taken for a placeholder.
    LongestLabel->setText(
        longest.days == 0 ? QString()
        : longest.days == 1
            ? text(QT_TRANSLATE_NOOP("Records", "Самая длинная серия: %1, %2"))
                  .arg(daysText(1), dayText(longest.first))
            : text(QT_TRANSLATE_NOOP("Records", "Самая длинная серия: %1, %2 – %3"))
                  .arg(daysText(longest.days), dayText(longest.first), dayText(longest.last)));
    // A count of games, unlike today_, which is the day itself. With a goal of 5 the line ends in
    // " / 5"; without a goal it stops at the count.
    const qint32 today = r.gamesOn(today_);
    TodayLabel->setText(text(QT_TRANSLATE_NOOP("Records", "Сегодня: %1")).arg(gamesText(today)) +
                        (goal_ > 0 ? QStringLiteral(" / %1").arg(goal_) : QString()));
    GoalLabel->setText(
        goal_ > 0 ? text(QT_TRANSLATE_NOOP("Records",
                                           "Цель на день: %1. Выполнена: %2 (зелёные столбцы)"))
                        .arg(gamesText(goal_), daysText(r.goalDays(goal_)))
                  : text(QT_TRANSLATE_NOOP("Records",
                                           "Цель на день не задана (меню «Игра» → «Цель на "
                                           "день»)")));

    const std::vector<PlayDay> days = r.lastDays(today_, kChartDays);
    QList<qreal> values;
    QStringList labels;
    // Starting from 0 keeps the maximum defined when the list of days is empty.
    qint32 high = 0;
    for (const PlayDay& d : days) {
        values << d.bestTotalPoint;
        high = std::max(high, d.bestTotalPoint);
        // The day of the month; a bar's place tells its month.
        labels << QString::number(dateOfDay(d.day).day());
    }
    // append() adds behind the existing bars, so the previous ones must go first.
    DayBests->remove(0, DayBests->count());
    DayBests->append(values);
    // Positions of bars, which match positions in days. With a goal of 3, days of 5, 0 and 3 games
    // give 0 and 2. Without the check for a goal, a goal of 0 would mark every day, even those
    // without games.
    QList<int> goalMet;
    for (int i = 0; i < int(days.size()); ++i)
        if (goal_ > 0 && days[size_t(i)].games >= goal_) goalMet << i;
    // selectBars() adds to the selection, so bars marked for earlier data or another goal are
    // released first.
    DayBests->deselectAllBars();
    DayBests->selectBars(goalMet);
    dayAxis_->setCategories(labels);
    // The axis is asked to reach at least 10, so days without points still get a usable range: a
    // best of 7 gives 10, a best of 240 gives 240.
    chartstyle::fitAxis(pointsAxis_, 0, std::max(high, 10), 6);
}

}  // namespace accounts
