#include "platform/ui/FigureTable.h"

#include <QHeaderView>

#include "platform/ui/Fonts.h"

namespace platform {

QTableWidget* newFigureTable(QWidget* parent, const QString& name, const QStringList& captions,
                             int pixels) {
    auto* table = new QTableWidget(0, int(captions.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(captions);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(pixelFont(pixels));
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 2);
    table->horizontalHeader()->setFont(pixelFont(pixels, FontStyle::Bold));
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget { background: black; color: aqua; gridline-color: #404040;"
        " border: 1px solid #606060; }"
        "QHeaderView::section { background: #202020; color: lime; border: none;"
        " border-right: 1px solid #404040; border-bottom: 1px solid #404040; padding: 1px 3px; }"
        "QTableCornerButton::section { background: #202020; border: none; }"));
    return table;
}

void setFigure(QTableWidget* table, int row, int column, const QString& text,
               const QColor& colour) {
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment((column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    item->setText(text);
    item->setForeground(colour);
}

QString figureAt(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace platform
