#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

#include "accounts/HistoryRecord.h"
#include "game/GameEvents.h"
#include "game/GameState.h"

namespace accounts {

// One finished game as its detail line keeps it.
struct GameDetail {
    qsizetype game = 0;          // the row of its record line in the history list (1: first game)
    QString dateText, timeText;  // the date and time as its record line writes them
    QDateTime end;               // local date and time when its record line was made
    std::array<qint32, kFieldCount> fields{};  // the 18 fields as its record line stores them
    game::GameEvents events;                   // events.start: when the game began
    bool operator==(const GameDetail&) const = default;
};

// A game's detail line: one JSON object on one line, without a line end.
//
//   {"game":3,"date":"14.03.2026","time":"12:03:11",
//    "start":"2026-03-14T12:00:00.000","end":"2026-03-14T12:03:11.250",
//    "fields":[71,64,58,37,112,4,6,2,3,9,7,4,1,0,0,0,0,0],
//    "appearances":[[target,wave,x,y,startMs],...],
//    "captures":[[target,wave,x,y,timeMs,reactionMs],...],
//    "misses":[[wave,x,y,timeMs],...]}
//
// (written without the line breaks). Dates and times are local, to the millisecond, without a
// time zone; event times are milliseconds since "start"; places and presses are pixels of the
// playing field. Arrays of numbers rather than objects keep a game near 12 KB.
QByteArray detailLine(const GameDetail& game);

// Reads a detail line back. Keys may come in any order and unknown keys are passed over, white
// space is allowed anywhere JSON allows it; anything else that is not the shape above (a number
// out of its range, a missing key, a broken text) gives nothing.
std::optional<GameDetail> parseDetailLine(QByteArrayView line);

// Appends text as a JSON string: quotes, backslashes and control characters escaped, the rest
// as UTF-8.
void appendJsonText(QByteArray& out, const QString& text);

// The fields a record line stores, as numbers (a field that is no number reads as 0).
std::array<qint32, kFieldCount> storedFields(const QString& recordLine);

// Whether the game is the one the record line stands for: the same 18 fields, date and time.
bool describesRecordLine(const GameDetail& game, const QString& recordLine);

}  // namespace accounts
