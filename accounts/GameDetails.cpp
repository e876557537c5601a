#include "accounts/GameDetails.h"

#include <QCoreApplication>

#include "accounts/RecordLine.h"

namespace accounts {

QStringList DetailLoad::notes() const {
    // A count stands after a colon, so that one text serves every number in Russian.
    const auto text = [](const char* source) {
        return QCoreApplication::translate("Accounts", source);
    };
    QStringList lines;
    if (import.done && import.games > 0)
        lines.append(text(QT_TRANSLATE_NOOP("Accounts", "Подробности игр импортированы: %1"))
                         .arg(import.games));
    if (import.done && import.damaged > 0)
        lines.append(
            text(QT_TRANSLATE_NOOP("Accounts", "Подробности игр: повреждённых строк %1, пропущены"))
                .arg(import.damaged));
    if (import.unreadable)
        lines.append(text(QT_TRANSLATE_NOOP("Accounts", "Подробности игр не читаются")));
    if (restored > 0)
        lines.append(text(QT_TRANSLATE_NOOP("Accounts", "Восстановлено игр: %1")).arg(restored));
    return lines;
}

void GameDetails::clear() {
    summaries_ = {};
    ids_ = {};
    pending_.clear();
}

DetailLoad GameDetails::load(GamesDatabase& db, const QString& name, HistoryList& history) {
    clear();
    DetailLoad result;
    result.import = importDetailFile(db, name);

    // A save writes the database first: games it holds after the history's last line were cut
    // off from the history by a kill or a full disk, and go back in order.
    if (history.size() >= 1) {
        for (const StoredGame& g : db.gamesAfter(name, history.size() - 1)) {
            if (g.summary.game != history.size()) break;
            history.append(recordLine(g.summary.fields, g.dateText, g.timeText));
            ++result.restored;
        }
    }

    result.games = list(db, name, history);
    return result;
}

qsizetype GameDetails::list(GamesDatabase& db, const QString& name, const HistoryList& history) {
    clear();
    db.listGames(name, [&](const ListedGame& g) {
        // Of the games written for a row, the latest that is the row's record line.
        if (!history.holdsRecord(g.summary.game, g.summary.fields, g.dateUtf8, g.timeUtf8)) return;
        if (!summaries_.empty() && summaries_.back().game == g.summary.game) {
            summaries_.back() = g.summary;
            ids_.back() = g.id;
            return;
        }
        summaries_.push_back(g.summary);
        ids_.push_back(g.id);
    });
    summaries_.shrink_to_fit();
    ids_.shrink_to_fit();
    return size();
}

void GameDetails::append(const GameDetail& game) {
    pending_.emplace(size(), game);
    summaries_.push_back(summaryOf(game));
    ids_.push_back(0);
}

void GameDetails::store(GamesDatabase& db, const QString& name) {
    while (!pending_.empty()) {
        const auto first = pending_.begin();
        ids_[size_t(first->first)] = db.insertGame(name, first->second);
        pending_.erase(first);
    }
}

std::optional<GameDetail> GameDetails::game(qsizetype i, GamesDatabase* db) const {
    if (const auto p = pending_.find(i); p != pending_.end()) return p->second;
    if (!db || ids_[size_t(i)] == 0) return std::nullopt;
    return db->game(ids_[size_t(i)]);
}

}  // namespace accounts
