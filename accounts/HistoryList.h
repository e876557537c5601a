#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "accounts/HistoryRecord.h"
#include "platform/FileStamp.h"
#include "platform/TextFile.h"

namespace accounts {

// The history list: the current account's lines in memory, and the model that the "Data" list
// shows. Rows are plain text lines; nothing sorts them.
//
// A line is kept once and compactly: a record line as its 18 fields (which are also the parsed
// records) and the UTF-8 text after them (the date and time); any other line as its whole text.
// A row's text is made only when the view asks for it, so a history of a million games costs
// less than its file.
class HistoryList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    qsizetype size() const { return qsizetype(records_.size()); }
    QString line(qsizetype row) const;
    // Every line as text: a copy, for short lists.
    QStringList lines() const;

    // The record of every line, in list order; a line that is not 18 numbers has a record of
    // zeros here and is listed by firstUnparsed().
    const RecordList& records() const { return records_; }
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

    // Reads a whole file into the list in one pass over a small buffer: CR, LF or CR LF end a
    // line, a last line without an end still counts, a leading byte-order mark is dropped;
    // bytes that are not valid UTF-8 are read as Windows-1251. Returns the encoding the file was
    // read in; throws platform::FileOpenError when it cannot be read.
    platform::TextEncoding readFile(const QString& path);
    // The same for bytes in memory.
    platform::TextEncoding setFileBytes(const QByteArray& bytes);

    // The lines as a file, each followed by CR LF, with lastLine after them; in encoding.
    QByteArray fileBytes(const QString& lastLine, platform::TextEncoding encoding) const;

    // The lines as they stand, to be made into a file on another thread while the list goes
    // on changing: the fields are copied, the texts shared until the list changes them.
    class Lines {
    public:
        // As HistoryList::fileBytes of the lines taken.
        QByteArray fileBytes(const QString& lastLine, platform::TextEncoding encoding) const;

    private:
        friend class HistoryList;
        RecordList records_;
        std::vector<quint32> tailStart_;
        QByteArray tails_;
    };
    Lines linesNow() const;
    // Writes that file through a temporary file that replaces the old one only when complete,
    // a piece at a time (throws platform::FileCreateError as platform::writeBytes does).
    void writeFile(const QString& path, const QString& lastLine, platform::TextEncoding encoding);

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
    // Takes the lines of a file read piece by piece (twice: next, rewind, next again).
    platform::TextEncoding load(const std::function<QByteArrayView()>& next,
                                const std::function<void()>& rewind, qint64 size);
    void reset();
    qsizetype tailEnd(qsizetype row) const {
        return row + 1 < size() ? qsizetype(tailStart_[row + 1] & kOffsetMask) : tails_.size();
    }
    void appendFileLine(qsizetype row, QByteArray& out) const;
    static void appendFileLine(const RecordList& records, const std::vector<quint32>& tailStart,
                               const QByteArray& tails, qsizetype row, QByteArray& out);
    static QByteArray fileBytes(const RecordList& records, const std::vector<quint32>& tailStart,
                                const QByteArray& tails, const QString& lastLine,
                                platform::TextEncoding encoding);
    void changed() {
        keptIn_.reset();
        ++revision_;
    }

    static constexpr quint32 kWholeLine = 0x80000000u;  // the row's text is all in tails_
    static constexpr quint32 kOffsetMask = ~kWholeLine;

    RecordList records_;
    std::vector<quint32> tailStart_;  // where each row's text begins in tails_, with kWholeLine
    QByteArray tails_;                // UTF-8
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
