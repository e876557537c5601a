#include "accounts/HistoryList.h"

namespace accounts {

int HistoryList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant HistoryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size()) return {};
    if (role == Qt::DisplayRole) return lines_[index.row()];
    return {};
}

void HistoryList::setLines(QStringList lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void HistoryList::append(const QString& line) {
    const int row = static_cast<int>(lines_.size());
    beginInsertRows({}, row, row);
    lines_.append(line);
    endInsertRows();
}

void HistoryList::removeLast() {
    if (lines_.isEmpty()) return;
    const int row = static_cast<int>(lines_.size()) - 1;
    beginRemoveRows({}, row, row);
    lines_.removeLast();
    endRemoveRows();
}

}  // namespace accounts
