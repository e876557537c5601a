#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "accounts/HistoryRecord.h"
#include "evaluation/WaveTable.h"
#include "game/GameEvents.h"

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

// A game without its events: enough to list it and to group it into sessions. Its date and time
// texts are those of its record line (row game of the history).
struct GameSummary {
    qsizetype game = 0;
    // Its start and end on the wall clock (wallMsecsOf).
    qint64 startWallMs = 0, endWallMs = 0;
    std::array<qint32, kFieldCount> fields{};
    qint32 appearances = 0, captures = 0, misses = 0;
    qint32 medianReactionMs = 0;    // 0 without captures
    evaluation::BestWave bestWave;  // none without captures
    // A game played before its events were kept has only its record line: its counts and its
    // reaction are not known, and its start is taken as its end.
    bool detailed = true;

    qint32 totalPoint() const { return fields[4]; }
    QDateTime start() const;
    QDateTime end() const;
};

// A local date and time as the wall clock shows it, in milliseconds since 1970-01-01 00:00 on
// that clock, every day 24 hours long: cheap to read, compare and subtract, with no time zone to
// look up. Games keep their times this way on loading.
qint64 wallMsecsOf(const QDateTime& local);
QDateTime dateTimeOfWall(qint64 wallMsecs);

// A game's detail line: one JSON object on one line, without a line end.
//
//   {"game":3,"date":"14.03.2026","time":"12:03:11",
//    "start":"2026-03-14T12:00:00.000","end":"2026-03-14T12:03:11.250",
//    "fields":[71,64,58,37,112,4,6,2,3,9,7,4,1,0,0,0,0,0],
//    "appearances":[[target,wave,x,y,startMs],...],
//    "captures":[[target,wave,x,y,timeMs,reactionMs],...],
//    "misses":[[wave,x,y,timeMs],...],
//    "path":[[kind,x,y,timeMs],...]}
//
// (written without the line breaks). Dates and times are local, to the millisecond, without a
// time zone; event times are milliseconds since "start"; places and presses are pixels of the
// playing field. Arrays of numbers rather than objects keep a game near 12 KB. "path", the aim
// path (kind 0 a move, 1 a press, 2 a release), is left out when the game has none.
QByteArray detailLine(const GameDetail& game);

// Reads a detail line back. Keys may come in any order and unknown keys are passed over, white
// space is allowed anywhere JSON allows it; anything else that is not the shape above (a number
// out of its range, a missing key, a broken text) gives nothing.
std::optional<GameDetail> parseDetailLine(QByteArrayView line);

GameSummary summaryOf(const GameDetail& game);

// Appends text as a JSON string: quotes, backslashes and control characters escaped, the rest
// as UTF-8.
void appendJsonText(QByteArray& out, const QString& text);

// Whether the game is the one the record line stands for: the same 18 fields, date and time.
bool describesRecordLine(const GameDetail& game, const QString& recordLine);

}  // namespace accounts
