/*
 * Shows a player's games as sessions: a table with one row per session, a chart of the session
 * medians with dashed trend lines, and a table that sets the first game of the last session beside
 * its last. Data enters through showGames, which groups the games, keeps the result in sessions_
 * and hands it to the show methods. The widgets come from build, which runs once, and until then
 * their pointers are null. Figures are set anew with each showGames; headings, figure names and
 * the trend text depend on the language too, so changeEvent makes them again from what is kept.
 */
#include "accounts/ui/SessionsTab.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <algorithm>

#include "accounts/Export.h"
#include "platform/ui/ChartStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FigureTable.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

namespace accounts {

namespace {

using platform::kAqua;
using platform::kLime;

using platform::FontStyle;
using platform::pixelFont;

// Only changeColour uses this pair, for the two ± columns.
const QColor kBetter(0x00, 0xFF, 0x00);
const QColor kWorse(0xFF, 0x60, 0x60);
// Each measure has one colour for its line, its trend and the title of its axis, which is how a
// reader tells which of the two vertical scales a line belongs to.
const QColor kPointsColour(0xFF, 0x00, 0x00);
const QColor kReactionColour(0x00, 0x00, 0xFF);
// Must stay equal to the literal "Sessions" in the QT_TRANSLATE_NOOP marks: the translation tools
// read the literal, while the lookup at run time uses this constant, and a text is found only if
// both agree.
constexpr const char* kContext = "Sessions";

// A number brings its own minus sign, so only the plus is added: 5 gives "+5", -5 gives "-5" and 0
// stays "0".
QString signedNumber(qint32 value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// A change from the session before, in lime when it is for the better and in red when not;
// better is up for the Total Point, down for the reaction.
QColor changeColour(qint32 change, bool upIsBetter) {
    // No change is neither better nor worse, so it takes the neutral colour before the comparison
    // below, which would count zero as a fall.
    if (change == 0) return kAqua;
    // Equal truth values mean a change for the better. A reaction change of -20 with upIsBetter
    // false compares false with false and gives kBetter; +20 compares true with false and gives
    // kWorse.
    return (change > 0) == upIsBetter ? kBetter : kWorse;
}

// The counterpart of signedNumber for slopes, with one decimal: 2.345 becomes "+2.3".
QString signedSlope(double value) {
    const QString text = QString::number(value, 'f', 1);
    return value > 0 ? QStringLiteral("+") + text : text;
}

// The record's 18 fields as the tab names them, with their units.
QStringList shownFieldNames() {
    // QT_TRANSLATE_NOOP only marks a literal for the translators; this looks it up when called, so
    // each call gives the names in the language chosen at that moment.
    const auto text = [](const char* source) {
        return QCoreApplication::translate(kContext, source);
    };
    // The order is that of the record's fields: showLastSession puts field n into the row where
    // showTexts put name n, so a name moved here would label another figure.
    QStringList names{text(QT_TRANSLATE_NOOP("Sessions", "Точность, %")),
                      text(QT_TRANSLATE_NOOP("Sessions", "Захвачено, %")),
                      text(QT_TRANSLATE_NOOP("Sessions", "Реакция, %")),
                      text(QT_TRANSLATE_NOOP("Sessions", "Абсолютная реакция, %")),
                      QStringLiteral("Total Point"),
                      text(QT_TRANSLATE_NOOP("Sessions", "Динамика действий")),
                      text(QT_TRANSLATE_NOOP("Sessions", "Динамика захватов")),
                      text(QT_TRANSLATE_NOOP("Sessions", "Динамика реакции"))};
    // Gives the names for 0 to 8 actions. One action has a text of its own because the noun takes
    // the singular there; the others share a pattern filled with the number.
    for (int i = 0; i < 9; ++i)
        names.append(i == 1 ? text(QT_TRANSLATE_NOOP("Sessions", "Слотов с 1 действием"))
                            : text(QT_TRANSLATE_NOOP("Sessions", "Слотов с %1 действиями")).arg(i));
    // Short enough for the table's first column in either language.
    names.append(text(QT_TRANSLATE_NOOP("Sessions", "Слотов с 9+ действиями")));
    // 8 names, 9 from the loop and the last one make 18, the number of field rows the table has.
    return names;
}

// Makes rich text, a lime name followed by an aqua value. With an empty value only the lime part
// is seen, which showTrend uses for its plain messages.
QString figure(const QString& name, const QString& value) {
    return QStringLiteral("<span style='color:lime'>%1</span> <span style='color:aqua'>%2</span>")
        .arg(name, value);
}

// The least-squares line through the points as drawn from the first point to the last; slope
// as sessionTrend gives it.
QList<QPointF> trendLine(const QList<QPointF>& points, double slope) {
    // One point has no direction, and none would make the means below divide by zero, so the
    // dashed line is left empty.
    if (points.size() < 2) return {};
    double meanX = 0, meanY = 0;
    for (const QPointF& p : points) {
        meanX += p.x();
        meanY += p.y();
    }
    meanX /= double(points.size());
    meanY /= double(points.size());
    // A least-squares line passes through the mean point, so the slope and the means fix it. For
    // (1,10), (2,14), (3,12) the slope is 1 and the means are 2 and 12, which gives the ends
    // (1,11) and (3,13).
    const auto at = [&](qreal x) { return QPointF(x, meanY + slope * (x - meanX)); };
    return {at(points.first().x()), at(points.last().x())};
}

QValueAxis* addAxis(QChart* chart, Qt::Alignment alignment, const char* title,
                    const QColor& titleColour) {
    QValueAxis* axis =
        chartstyle::addValueAxis(chart, alignment, QCoreApplication::translate(kContext, title));
    // The title is set above in the present language and bound here, so that retranslateTree can
    // set it again after a change of language.
    platform::bindText(axis, kContext, title);
    axis->setLabelsFont(pixelFont(10));
    axis->setTitleFont(pixelFont(11, FontStyle::Plain, platform::kArial));
    axis->setTitleBrush(titleColour);
    chartstyle::setFittedTicks(axis);
    return axis;
}

// Adds an empty dashed line on the same axes as the medians it belongs to; showChart fills it.
QLineSeries* addTrend(QChart* chart, const char* name, const QColor& colour, QValueAxis* x,
                      QValueAxis* y) {
    QLineSeries* line =
        chartstyle::addLineSeries(chart, QString::fromLatin1(name), QString(), colour, x, y);
    QPen pen(colour, 1);
    pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    // The legend names the medians; the dashed lines go with them.
    for (QLegendMarker* marker : chart->legend()->markers(line)) marker->setVisible(false);
    return line;
}

// Fits a vertical axis to the points with a margin of a tenth of their spread, at least 1, and
// never below zero. Values from 40 to 90 have a margin of 5 and ask for 35 to 95; values all equal
// to 30 ask for 29 to 31, so the range never has zero height.
void fitRange(QValueAxis* axis, const QList<QPointF>& points, int ticks) {
    if (points.isEmpty()) {
        // Without points there is no lowest or highest value, and first() on an empty list is not
        // allowed, so the axis gets a plain 0 to 1.
        chartstyle::fitAxis(axis, 0, 1, ticks);
        return;
    }
    qreal low = points.first().y(), high = low;
    for (const QPointF& p : points) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    const qreal room = std::max<qreal>(1, (high - low) * 0.1);
    chartstyle::fitAxis(axis, std::max<qreal>(0, low - room), high + room, ticks);
}

}  // namespace

// With TabBuild::Later only the name and the colours are set here; the parts stay null until build
// or showGames is called.
SessionsTab::SessionsTab(QWidget* parent, TabBuild when) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSessions"));
    platform::setColours(this, Qt::white, Qt::black);
    if (when == TabBuild::Now) build();
}

void SessionsTab::build() {
    // SessionTable is assigned first below, so isBuilt() is already true when showGames, called at
    // the end of this method, calls build again. That inner call returns here; assigning the table
    // later would make the two call each other without end.
    if (isBuilt()) return;
    // Starts with one empty heading per column; showTexts writes the real ones.
    SessionTable = platform::newFigureTable(this, QStringLiteral("SessionTable"),
                                            QStringList(SessionColumns), 10);
    QHeaderView* header = SessionTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The other columns are as wide as their contents and this one takes what is left, so the
    // table fills its width without a horizontal scroll bar.
    header->setSectionResizeMode(Started, QHeaderView::Stretch);
    SessionTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    TrendLabel = new QLabel(this);
    TrendLabel->setObjectName(QStringLiteral("TrendLabel"));
    TrendLabel->setFont(pixelFont(12));
    // showTrend gives this label the spans made by figure().
    TrendLabel->setTextFormat(Qt::RichText);
    TrendLabel->setContentsMargins(4, 2, 4, 2);

    SessionChart = chartstyle::newChartView(this, QStringLiteral("SessionChart"), QString(),
                                            QMargins(2, 2, 2, 2));
    QChart* chart = SessionChart->chart();
    chartstyle::setGradientBackground(chart, chartstyle::GradientFrom::Centre, 0.75);
    chartstyle::setLegendShown(chart, true);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(pixelFont(11, FontStyle::Italic, platform::kArial));
    chart->legend()->setLabelColor(Qt::black);
    // The axes come before the lines, which are attached to them as they are added. All four lines
    // share the session axis, while points and milliseconds have a vertical axis each because
    // their scales differ.
    sessionAxis_ =
        addAxis(chart, Qt::AlignBottom, QT_TRANSLATE_NOOP("Sessions", "Сеанс"), Qt::black);
    pointsAxis_ =
        addAxis(chart, Qt::AlignLeft, QT_TRANSLATE_NOOP("Sessions", "Total Point"), kPointsColour);
    reactionAxis_ =
        addAxis(chart, Qt::AlignRight, QT_TRANSLATE_NOOP("Sessions", "мс"), kReactionColour);
    TotalPointLine = chartstyle::addLineSeries(chart, QStringLiteral("TotalPointLine"), QString(),
                                               kPointsColour, sessionAxis_, pointsAxis_, 2);
    platform::bindText(TotalPointLine, kContext,
                       QT_TRANSLATE_NOOP("Sessions", "медиана Total Point"));
    ReactionLine = chartstyle::addLineSeries(chart, QStringLiteral("ReactionLine"), QString(),
                                             kReactionColour, sessionAxis_, reactionAxis_, 2);
    platform::bindText(ReactionLine, kContext,
                       QT_TRANSLATE_NOOP("Sessions", "медиана реакции, мс"));
    for (QLineSeries* line : {TotalPointLine, ReactionLine}) {
        // A line through a single point draws nothing, so the markers are what shows a lone
        // session.
        line->setPointsVisible(true);
        line->setMarkerSize(6);
    }
    TotalPointTrend = addTrend(chart, "TotalPointTrend", kPointsColour, sessionAxis_, pointsAxis_);
    ReactionTrend = addTrend(chart, "ReactionTrend", kReactionColour, sessionAxis_, reactionAxis_);

    LastSessionCaption = new QLabel(this);
    LastSessionCaption->setObjectName(QStringLiteral("LastSessionCaption"));
    platform::bindText(LastSessionCaption, kContext,
                       QT_TRANSLATE_NOOP("Sessions", "Последний сеанс: первая и последняя игра"));
    LastSessionCaption->setFont(pixelFont(12));
    platform::setColours(LastSessionCaption, kLime);
    LastSessionTable =
        platform::newFigureTable(this, QStringLiteral("LastSessionTable"), QStringList(3), 10);
    // Small enough for every row at once.
    QHeaderView* columns = LastSessionTable->horizontalHeader();
    // Fixed, so that the two game columns keep the widths showTexts gives them; the column of
    // names takes the rest.
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    LastSessionTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows are set once, as their number does not depend on the games; showTexts and
    // showLastSession only fill them.
    LastSessionTable->setRowCount(kLastSessionRows);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    // Table and chart share the spare height 2 to 3, and the trend text between them keeps its
    // own.
    left->addWidget(SessionTable, 2);
    left->addWidget(TrendLabel);
    left->addWidget(SessionChart, 3);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(LastSessionCaption);
    right->addWidget(LastSessionTable, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Both need the widgets made above. Showing no games puts the message for an empty tab in the
    // label and gives the axes their starting ranges.
    showTexts();
    showGames({});
    // Made while the tab is on the screen, its parts show at once, not at the loop's next turn.
    if (isVisible())
        for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) part->show();
}

void SessionsTab::changeEvent(QEvent* event) {
    // Before build there is nothing to translate and the pointers are null; build itself takes the
    // language of its own time.
    if (event->type() == QEvent::LanguageChange && isBuilt()) {
        // Its bound texts too, so that the tab does not depend on the window it sits in.
        platform::retranslateTree(this);
        showTexts();
        // The trend text mixes words with figures, so it is made again from sessions_. The cells
        // of the session table hold no words and can stay.
        showTrend();
    }
    QWidget::changeEvent(event);
}

void SessionsTab::showTexts() {
    // In the order of SessionColumn, one heading for each.
    const QStringList columns{QStringLiteral("#"),
                              QCoreApplication::translate("Sessions", "Начало"),
                              QCoreApplication::translate("Sessions", "Игр"),
                              QCoreApplication::translate("Sessions", "Total Point"),
                              QStringLiteral("±"),
                              QCoreApplication::translate("Sessions", "Реакция, мс"),
                              QStringLiteral("±")};
    SessionTable->setHorizontalHeaderLabels(columns);
    const QString first = QCoreApplication::translate("Sessions", "Первая");
    const QString last = QCoreApplication::translate("Sessions", "Последняя");
    LastSessionTable->setHorizontalHeaderLabels({QString(), first, last});
    // One name per row of the last session's table: the time, the 18 fields and three event
    // figures make 22, which is kLastSessionRows. The loop below indexes by row, so the list must
    // not be shorter.
    const QStringList names =
        QStringList{QCoreApplication::translate("Sessions", "Окончена в")} + shownFieldNames() +
        QStringList{QCoreApplication::translate("Sessions", "Медиана реакции, мс"),
                    QCoreApplication::translate("Sessions", "Захваты"),
                    QCoreApplication::translate("Sessions", "Промахи")};
    for (int row = 0; row < kLastSessionRows; ++row)
        platform::setFigure(LastSessionTable, row, 0, names[row], kLime);

    // The last session's table as wide as its texts in this language, the rest for the sessions.
    const QFontMetrics text(LastSessionTable->font());
    int nameWidth = 0;
    for (const QString& name : names) nameWidth = std::max(nameWidth, text.horizontalAdvance(name));
    const QFontMetrics header(LastSessionTable->horizontalHeader()->font());
    // Wide enough for a time of day and for both headings, plus 10. Texts of 48, 40 and 62 pixels
    // give 72.
    const int figureWidth =
        std::max({text.horizontalAdvance(QStringLiteral("00:00:00")),
                  header.horizontalAdvance(first), header.horizontalAdvance(last)}) +
        10;
    LastSessionTable->horizontalHeader()->resizeSection(1, figureWidth);
    LastSessionTable->horizontalHeader()->resizeSection(2, figureWidth);
    // The widest name with 10 to spare, the two game columns and 4 more. With names up to 180 and
    // game columns of 72 this is 338, and the stretched first column gets what the other two
    // leave.
    LastSessionTable->setFixedWidth(nameWidth + 10 + 2 * figureWidth + 4);
}

// sessions_ is replaced first, since showTrend and a later change of language read it. Without
// timeText the times of the last session's games stay blank.
void SessionsTab::showGames(const std::vector<GameSummary>& games,
                            const std::function<QString(qsizetype)>& timeText) {
    build();
    sessions_ = groupSessions(games);
    showSessions(sessions_);
    showChart(sessions_);
    showLastSession(lastSessionEnds(games, sessions_), timeText);
    showTrend();
}

// Three cases: no session and a single session each get a message, as a slope needs two; from two
// on the slopes are shown.
void SessionsTab::showTrend() {
    if (sessions_.empty()) {
        TrendLabel->setText(figure(
            QCoreApplication::translate("Sessions", "Пока нет игр с подробностями"), QString()));
    } else if (sessions_.size() < 2) {
        TrendLabel->setText(
            figure(QCoreApplication::translate("Sessions", "Один сеанс: для тренда нужны два"),
                   QString()));
    } else {
        // Worked out from the same sessions as the chart, so the figures here are the slopes of
        // its dashed lines.
        const SessionTrend trend = sessionTrend(sessions_);
        TrendLabel->setText(
            figure(QCoreApplication::translate("Sessions", "Тренд за сеанс:  Total Point"),
                   signedSlope(trend.totalPointPerSession)) +
            QStringLiteral("&nbsp;&nbsp;") +
            figure(QCoreApplication::translate("Sessions", "реакция"),
                   QCoreApplication::translate("Sessions", "%1 мс")
                       .arg(signedSlope(trend.reactionMsPerSession))));
    }
}

void SessionsTab::showSessions(const std::vector<Session>& sessions) {
    SessionTable->setRowCount(int(sessions.size()));
    for (int row = 0; row < int(sessions.size()); ++row) {
        const Session& s = sessions[size_t(row)];
        // The end is given as a time without its date, so a session that runs past midnight shows
        // an end earlier than its start.
        const QString started = s.start.toString(QStringLiteral("dd.MM.yy hh:mm")) +
                                QStringLiteral("–") + s.end.toString(QStringLiteral("hh:mm"));
        platform::setFigure(SessionTable, row, Number, QString::number(row + 1), kLime);
        platform::setFigure(SessionTable, row, Started, started);
        platform::setFigure(SessionTable, row, Games, QString::number(s.games));
        platform::setFigure(SessionTable, row, TotalPoint, QString::number(s.medianTotalPoint));
        // The first session has nothing before it to be compared with, so its change is left
        // blank.
        platform::setFigure(SessionTable, row, TotalPointChange,
                            row == 0 ? QString() : signedNumber(s.totalPointChange),
                            changeColour(s.totalPointChange, true));
        // A median of reactions needs captures; without them a dash is shown rather than a number
        // that was never measured.
        const bool reaction = s.gamesWithCaptures > 0;
        platform::setFigure(SessionTable, row, Reaction,
                            reaction ? QString::number(s.medianReactionMs) : QStringLiteral("-"));
        // Both sessions need a reaction for a difference to mean anything. Testing row first
        // matters: for row 0 the unsigned index would wrap round to a huge number.
        const bool change = row > 0 && reaction && sessions[size_t(row) - 1].gamesWithCaptures > 0;
        platform::setFigure(SessionTable, row, ReactionChange,
                            change ? signedNumber(s.reactionChangeMs) : QString(),
                            changeColour(s.reactionChangeMs, false));
    }
    // The latest session is in the last row, so that is the end to show.
    SessionTable->scrollToBottom();
}

void SessionsTab::showChart(const std::vector<Session>& sessions) {
    QList<QPointF> points, reactions;
    for (size_t i = 0; i < sessions.size(); ++i) {
        // The session's number as in the table, so row 1 is drawn at x = 1.
        const qreal x = qreal(i + 1);
        points.append(QPointF(x, sessions[i].medianTotalPoint));
        // A session without captures is left out but keeps its number: with captures in sessions 1
        // and 3 only, the reaction points stand at x = 1 and x = 3 and the line joins them
        // directly.
        if (sessions[i].gamesWithCaptures > 0)
            reactions.append(QPointF(x, sessions[i].medianReactionMs));
    }
    const SessionTrend trend = sessionTrend(sessions);
    TotalPointLine->replace(points);
    ReactionLine->replace(reactions);
    TotalPointTrend->replace(trendLine(points, trend.totalPointPerSession));
    ReactionTrend->replace(trendLine(reactions, trend.reactionMsPerSession));
    // At least 2, so that the axis has a length with one session or none. Seven sessions give a
    // range of 0.5 to 7.5 below, one gives 0.5 to 2.5.
    const qreal last = std::max<qreal>(2, qreal(sessions.size()));
    chartstyle::fitAxis(sessionAxis_, 1, last, 10);
    // Half a session of room at either end, so that the first and the last point are drawn
    // whole; the ticks stay on whole sessions.
    sessionAxis_->setRange(0.5, last + 0.5);
    fitRange(pointsAxis_, points, 5);
    fitRange(reactionAxis_, reactions, 5);
}

void SessionsTab::showLastSession(const std::optional<SessionEnds>& ends,
                                  const std::function<QString(qsizetype)>& timeText) {
    // No last session: the two game columns are blanked so that nothing of the account shown
    // before remains, and the names in column 0 stay.
    if (!ends) {
        for (int row = 0; row < kLastSessionRows; ++row)
            for (int column : {1, 2}) platform::setFigure(LastSessionTable, row, column, QString());
        return;
    }
    const auto show = [&](int column, const GameSummary& game) {
        // Calling an empty std::function throws, so the time is asked for only when a function was
        // given. It takes the game's row in the history, not its place among the games shown.
        platform::setFigure(LastSessionTable, kTimeRow, column,
                            timeText ? timeText(game.game) : QString());
        // Fills the rows from kFirstFieldRow on, here 1 to 18, just above the row of the median
        // reaction.
        for (int field = 0; field < kFieldCount; ++field)
            platform::setFigure(LastSessionTable, kFirstFieldRow + field, column,
                                QString::number(game.fields[size_t(field)]));
        platform::setFigure(
            LastSessionTable, kMedianReactionRow, column,
            game.captures > 0 ? QString::number(game.medianReactionMs) : QStringLiteral("-"));
        // A game without details has no counts to show.
        const auto count = [&](qint32 n) {
            return game.detailed ? QString::number(n) : QStringLiteral("-");
        };
        platform::setFigure(LastSessionTable, kCapturesRow, column, count(game.captures));
        platform::setFigure(LastSessionTable, kMissesRow, column, count(game.misses));
    };
    show(1, ends->first);
    show(2, ends->last);
}

}  // namespace accounts
