#pragma once

#include <QString>
#include <vector>

#include "accounts/Records.h"

namespace accounts {

// The texts of the records, in the language chosen now (context "Records").

// Counts take the form their number asks for (platform/CountText.h).

QString figureName(BestFigure figure);
// A value of the figure with its unit: "96 %", "412 ms", "100.0 % in wave 6".
QString figureValue(BestFigure figure, qint32 value);
// A day as "14.12.2026", or without its year ("14.12").
QString dayText(Day day, bool withYear = true);

// The line the statistics window shows at a game's end: the bests the game set or came near,
// "Новый рекорд Total Point: 187 (был 181, 14.12)"; empty when there are none.
QString bestsLine(const std::vector<BestNews>& news,
                  const QString& separator = QStringLiteral(" · "));

// "5 игр", "1 игра".
QString gamesText(qint32 games);
// "12 дней", "1 день".
QString daysText(qint32 days);

// The streak that is alive ("3 дня подряд"); empty without one.
QString streakText(const Streak& streak);
// Today's games against the daily goal ("2 / 5 сегодня"); empty without a goal.
QString goalProgressText(qint32 gamesToday, qint32 goal);
// What the main window shows beside the account's name: the streak and the goal's progress.
QString accountLine(const QString& name, const Records& records, Day today, qint32 goal);

}  // namespace accounts
