#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "accounts/HistoryRecord.h"

namespace evaluation {
struct GameFigures;
}

namespace accounts {

// A value as its three digits: "000" for anything below 1 or above 999, never its last digits.
QString formatThreeDigits(qint32 value);

// A Total Point outside 0..250 is stored as 0.
qint32 clampTotalPoint(qint32 totalPoint);

// The 18 fields of a game's record line, from its figures as the statistics window shows them.
std::array<qint32, kFieldCount> recordFields(const evaluation::GameFigures& figures);

// 54 digits, three blanks, the date, two blanks, the time.
QString recordLine(const std::array<qint32, kFieldCount>& fields, const QString& dateText,
                   const QString& timeText);

// The fields a record line stores, as numbers (a field that is no number reads as 0).
std::array<qint32, kFieldCount> storedFields(const QString& recordLine);

// The first line of every account's history: 54 zeros, three blanks, the name.
QString creationLine(const QString& name);

}  // namespace accounts
