#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace accounts {

// The history list: the current account's lines in memory, and the model that the "Data" list
// shows. Rows are plain text lines; nothing sorts them.
class HistoryList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& lines() const { return lines_; }
    qsizetype size() const { return lines_.size(); }
    void setLines(QStringList lines);
    void clear() { setLines({}); }
    void append(const QString& line);
    void removeLast();

private:
    QStringList lines_;
};

}  // namespace accounts
