#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

#include "accounts/HistoryRecord.h"
#include "platform/FileStamp.h"

namespace accounts {

// How the history list keeps its lines, compactly: a record line as its 18 fields (which are
// also the parsed records) and the UTF-8 text after them (the date and time); any other line as
// its whole text. A copy is cheap on the texts, which it shares until one side changes them.
class HistoryLines {
public:
    qsizetype size() const { return qsizetype(records_.size()); }
    const RecordList& records() const { return records_; }
    // Whether the row is kept as its fields and the text after them, not as its whole text.
    bool isRecord(qsizetype row) const { return !(tailStart_[size_t(row)] & kWholeLine); }
    // The row's text after its fields, or its whole text; UTF-8.
    QByteArrayView text(qsizetype row) const {
        const qsizetype from = tailStart_[size_t(row)] & kOffsetMask;
        const qsizetype end =
            row + 1 < size() ? qsizetype(tailStart_[size_t(row) + 1] & kOffsetMask) : tails_.size();
        return QByteArrayView(tails_.constData() + from, end - from);
    }
    qsizetype textBytes() const { return tails_.size(); }

private:
    friend class HistoryList;
    static constexpr quint32 kWholeLine = 0x80000000u;  // the row's text is all in tails_
    static constexpr quint32 kOffsetMask = ~kWholeLine;

    RecordList records_;
    std::vector<quint32> tailStart_;  // where each row's text begins in tails_, with kWholeLine
    QByteArray tails_;                // UTF-8
};

// The history list: the current account's lines in memory, and the model that the "Data" list
// shows. Rows are plain text lines; nothing sorts them. A row's text is made only when the view
// asks for it, so a history of a million games costs less than its file. Reading and writing
// the lines as a history file is HistoryFileBytes' job.
class HistoryList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    qsizetype size() const { return lines_.size(); }
    QString line(qsizetype row) const;
    // Every line as text: a copy, for short lists.
    QStringList lines() const;

    // The record of every line, in list order; a line that is not 18 numbers has a record of
    // zeros here and is listed by firstUnparsed().
    const RecordList& records() const { return lines_.records(); }
    // The first line whose first 54 characters are not 18 decimal numbers, or -1.
    qsizetype firstUnparsed() const { return unparsed_.empty() ? -1 : unparsed_.front(); }

    // Whether the row is the record line of these fields, date and time (UTF-8), without making
    // its text.
    bool holdsRecord(qsizetype row, const std::array<qint32, kFieldCount>& fields,
                     QByteArrayView dateUtf8, QByteArrayView timeUtf8) const;
    // What follows a record line's 54 digits, as UTF-8, without a copy; empty for a line that is
    // no record line.
    QByteArrayView recordTail(qsizetype row) const;

    void setLines(const QStringList& lines);
    void clear();
    void append(const QString& line);
    void removeLast();

    // The lines as the list keeps them. A copy can be made into a file on another thread while
    // the list goes on changing.
    const HistoryLines& stored() const { return lines_; }

    // Puts the lines given to add() in place of the list's, in one reset of the model. lines
    // and fileSize tell what is coming, so that nothing grows by doubling.
    class Refill {
    public:
        Refill(HistoryList& list, qsizetype lines, qint64 fileSize);
        ~Refill();
        Refill(const Refill&) = delete;
        Refill& operator=(const Refill&) = delete;
        void add(QByteArrayView utf8) { list_.appendUtf8(utf8); }
        // Whether every line came with the layout a write gives (readAsWritten()).
        void setAsWritten(bool asWritten) { list_.fileAsWritten_ = asWritten; }

    private:
        HistoryList& list_;
    };

    // Whether the file at path holds exactly these lines followed by one more line, as written
    // or read last and not changed since (by the list or on disk), so that writing it again
    // with that line would change nothing.
    bool isKeptIn(const QString& path) const;
    // Notes that path holds these lines followed by one more line (after a check passed).
    void noteKeptIn(const QString& path);
    // Whether the file read last had the layout a write gives: CR LF after every line, no
    // byte-order mark; nothing has been appended since.
    bool readAsWritten() const { return fileAsWritten_; }
    // Counts every change of the lines, so that a write made of them can tell whether they are
    // still what it wrote.
    quint64 revision() const { return revision_; }

private:
    void appendUtf8(QByteArrayView line);  // without model signals
    void reserve(qsizetype lines, qint64 fileSize);
    void reset();
    void changed() {
        keptIn_.reset();
        ++revision_;
    }

    HistoryLines lines_;
    std::vector<qsizetype> unparsed_;
    bool fileAsWritten_ = false;  // the last file read had only CR LF ends and no mark
    struct Kept {
        QString path;
        platform::FileStamp stamp;
    };
    std::optional<Kept> keptIn_;
    quint64 revision_ = 0;
};

}  // namespace accounts
