#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QStringList>
#include <vector>

#include "platform/TextFile.h"

namespace accounts {

// The history list: the current account's lines in memory, and the model that the "Data" list
// shows. Rows are plain text lines; nothing sorts them. The lines are kept once, as the UTF-8
// bytes of a history file (every line followed by CR LF), and a row's text is made only when the
// view asks for it, so a history of a million games costs little more than its file.
class HistoryList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    qsizetype size() const { return qsizetype(starts_.size()); }
    QString line(qsizetype row) const;
    // The UTF-8 bytes of a line, without its end.
    QByteArrayView lineBytes(qsizetype row) const {
        return QByteArrayView(text_.constData() + starts_[row], lineEnd(row) - starts_[row]);
    }
    // Every line as text: a copy, for short lists.
    QStringList lines() const;

    void setLines(const QStringList& lines);
    // Takes the bytes of a whole file as the list, in one pass and without a copy when they are
    // UTF-8 with CR LF line ends. CR, LF or CR LF end a line, a last line without an end still
    // counts, a leading byte-order mark is dropped; bytes that are not valid UTF-8 are read as
    // Windows-1251. Returns the encoding the bytes were read in.
    platform::TextEncoding setFileBytes(QByteArray bytes);
    void clear();
    void append(const QString& line);
    void removeLast();

    // The lines as a file, each followed by CR LF, with lastLine after them; in encoding.
    QByteArray fileBytes(const QString& lastLine, platform::TextEncoding encoding) const;
    // Writes that file through platform::writeBytes without copying the lines (throws
    // platform::FileCreateError as it does).
    void writeFile(const QString& path, const QString& lastLine, platform::TextEncoding encoding);

private:
    qsizetype lineEnd(qsizetype row) const {
        return (row + 1 < size() ? starts_[row + 1] : text_.size()) - 2;  // before its CR LF
    }
    void indexLines();

    QByteArray text_;                // every line in UTF-8, each followed by CR LF
    std::vector<qsizetype> starts_;  // where each line begins in text_
};

}  // namespace accounts
