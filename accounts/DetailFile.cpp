/*
 * Holds an account's game details as the raw bytes of their lines in one buffer, with the start
 * offset and the summary of each game in parallel lists. load fills them from the detail file,
 * checking each line against the history, and keeps the lines that fit no game apart in setAside_.
 * append adds a finished game at the end, and line and game cut a line out of the buffer and parse
 * it in full only when asked. write puts both buffers back, unless keptIn_ shows that the file on
 * disk already matches them.
 */
#include "accounts/DetailFile.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <thread>

#include "accounts/HistoryFile.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace accounts {

QString detailFileName(const QString& name) {
    return QStringLiteral("log/") + name + QStringLiteral(".games.jsonl");
}

QString DetailLoad::note(qsizetype historyGames) const {
    if (unreadable) return QStringLiteral("Game details cannot be read");
    // An account without games has no details to miss, so nothing is reported for it.
    if (missing) return historyGames > 0 ? QStringLiteral("No game details") : QString();
    QStringList parts;
    if (damaged > 0)
        parts.append(damaged == 1 ? QStringLiteral("1 line damaged")
                                  : QStringLiteral("%1 lines damaged").arg(damaged));
    if (notInHistory > 0)
        parts.append(notInHistory == 1
                         ? QStringLiteral("1 game not in the history")
                         : QStringLiteral("%1 games not in the history").arg(notInHistory));
    if (parts.isEmpty()) return {};
    return QStringLiteral("Game details: ") + parts.join(QStringLiteral(", ")) +
           QStringLiteral(", ignored");
}

void GameDetails::clear() {
    text_ = QByteArray();
    starts_ = {};
    summaries_ = {};
    setAside_ = QByteArray();
    unreadable_ = false;
    keptIn_.reset();
}

DetailLoad GameDetails::load(const QString& name, const HistoryList& history) {
    clear();
    DetailLoad result;
    const QString file = detailFileName(name);
    if (!isSafeAccountName(name) || !QFileInfo(file).isFile()) {
        result.missing = true;
        // No stamp stands for no file: while the file stays absent, write finds the empty state
        // already kept and returns.
        if (!QFileInfo::exists(file)) keptIn_ = Kept{file, std::nullopt};
        return result;
    }
    QByteArray bytes;
    try {
        bytes = platform::readBytes(file);
    } catch (const platform::FileOpenError&) {
        // The member flag outlives this call: write refuses while it is set, so a file whose
        // content was never seen is not overwritten.
        result.unreadable = unreadable_ = true;
        return result;
    }
    const std::optional<Stamp> stamp = platform::fileStampOf(file);

    // The lines first, then each read on its own: that work is spread over the processor's
    // cores, each taking a run of lines, and the results are taken in the file's order, so the
    // outcome is that of reading them one after the other.
    bool verbatim = true;  // the file is exactly the lines taken, in order, each ended by LF
    std::vector<QByteArrayView> lines;
    lines.reserve(size_t(bytes.size() / 8192 + 1));
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype to = bytes.indexOf('\n', from);
        if (to < 0) {
            to = bytes.size();
            verbatim = false;
        }
        const QByteArrayView line(bytes.constData() + from, to - from);
        if (line.trimmed().isEmpty())
            verbatim = false;  // an empty line holds nothing, and a write leaves it out
        else
            lines.push_back(line);
        from = to + 1;
    }
    // Each line read, and whether the history holds its game at the row it names.
    std::vector<std::optional<GameSummary>> read(lines.size());
    // Of char, not bool: std::vector<bool> packs neighbouring elements into shared bytes, which
    // threads may not write at the same time.
    std::vector<char> inHistory(lines.size(), 0);
    const auto readRun = [&](size_t from, size_t to) {
        std::vector<qint32> reactions;
        for (size_t i = from; i < to; ++i) {
            read[i] = parseDetailSummary(lines[i], reactions);
            inHistory[i] = read[i] && read[i]->game < history.size() &&
                           describesRecordLine(*read[i], history.line(read[i]->game));
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    const size_t workers =
        lines.size() < 512 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> threads;
    // Neighbouring runs share their bound, so no line is skipped or read twice: 1000 lines on 3
    // workers give 0-333, 333-666 and 666-1000. This thread takes the first run itself.
    for (size_t w = 1; w < workers; ++w)
        threads.emplace_back(readRun, w * lines.size() / workers, (w + 1) * lines.size() / workers);
    readRun(0, lines.size() / workers);
    for (std::thread& t : threads) t.join();

    struct Taken {
        qsizetype from, length;
        GameSummary summary;
    };
    std::vector<Taken> taken;
    std::vector<bool> rowTaken(size_t(history.size()), false);
    qsizetype lastRow = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::optional<GameSummary>& game = read[i];
        const QByteArrayView line = lines[i];
        bool fits = false;
        if (!game) {
            // The first line that names a row wins; a later one for the same row is counted as not
            // in the history and set aside.
            ++result.damaged;
        } else if (!inHistory[i] || rowTaken[size_t(game->game)]) {
            ++result.notInHistory;
        } else {
            fits = true;
        }
        if (fits) {
            rowTaken[size_t(game->game)] = true;
            // Rows out of order, such as 2 then 1, are sorted below, so the buffer no longer
            // equals the file.
            if (game->game < lastRow) verbatim = false;
            lastRow = game->game;
            taken.push_back({line.data() - bytes.constData(), line.size(), std::move(*game)});
        } else {
            verbatim = false;
            // Lines that are not taken are kept byte for byte, since write puts them back after
            // the games.
            setAside_ += line;
            setAside_ += '\n';
        }
    }
    result.games = qsizetype(taken.size());

    std::stable_sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) {
        return a.summary.game < b.summary.game;
    });
    starts_.reserve(taken.size());
    summaries_.reserve(taken.size());
    if (verbatim) {
        // The offsets found in bytes hold for text_ as they are; otherwise the buffer is rebuilt
        // in row order and new offsets are taken.
        text_ = bytes;  // shared, not copied
        for (const Taken& t : taken) starts_.push_back(t.from);
    } else {
        for (const Taken& t : taken) {
            starts_.push_back(text_.size());
            text_.append(bytes.constData() + t.from, t.length);
            text_ += '\n';
        }
    }
    for (Taken& t : taken) summaries_.push_back(std::move(t.summary));
    // Without this mark the next write rewrites the file, sorted and with the set-aside lines
    // last.
    if (verbatim) keptIn_ = Kept{file, stamp};
    return result;
}

void GameDetails::append(const GameDetail& game) {
    // Taken before the line is added, while the buffer's size is still the new line's offset.
    starts_.push_back(text_.size());
    text_ += detailLine(game);
    text_ += '\n';
    summaries_.push_back(summaryOf(game));
    changed();
}

QByteArrayView GameDetails::line(qsizetype i) const {
    const qsizetype from = starts_[size_t(i)];
    const qsizetype to = text_.indexOf('\n', from);
    return QByteArrayView(text_.constData() + from, (to < 0 ? text_.size() : to) - from);
}

GameDetail GameDetails::game(qsizetype i) const {
    // Every line kept was read or written as a detail line, so it reads again.
    return parseDetailLine(line(i)).value_or(GameDetail{});
}

void GameDetails::write(const QString& name) {
    const QString file = detailFileName(name);
    if (!isSafeAccountName(name) || unreadable_) throw platform::FileCreateError(file);
    const std::optional<Stamp> now = platform::fileStampOf(file);
    // The stamp is compared with the file as it is now, so a file changed or removed since then is
    // written again.
    if (keptIn_ && keptIn_->path == file && now == keptIn_->stamp) return;
    if (text_.isEmpty() && setAside_.isEmpty() && !now) return;  // no file, and none needed
    // The games, then what was set aside, without joining them in memory.
    std::vector<QByteArrayView> pieces;
    for (const QByteArray* bytes : {&text_, &setAside_})
        if (!bytes->isEmpty()) pieces.emplace_back(*bytes);
    size_t next = 0;
    platform::writeChunks(file,
                          [&] { return next < pieces.size() ? pieces[next++] : QByteArrayView(); });
    // Stamped only after the write has succeeded; an exception leaves keptIn_ as it was.
    keptIn_ = Kept{file, platform::fileStampOf(file)};
}

void removeStaleDetailTemporaries() {
    platform::removeStaleTemporariesOfAll(QStringLiteral("log"), QStringLiteral(".games.jsonl"));
}

}  // namespace accounts
