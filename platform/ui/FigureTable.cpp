/*
 * Builds tables of text cells that the user can neither edit, select nor focus, and fills and
 * reads those cells. For translated captions a Captions object becomes a child of the table,
 * filters its events and writes the header texts again on LanguageChange. bindCaptionToolTip()
 * finds that child by its object name, so it works only on a table made by the overload that takes
 * a translation context.
 */
#include "platform/ui/FigureTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMap>

#include "platform/ui/Fonts.h"

namespace platform {

namespace {

const char* const kCaptionsName = "FigureTableCaptions";

// An empty source skips the translator and gives a null string, which leaves the caption blank.
QString translated(const char* context, const char* source) {
    return *source ? QCoreApplication::translate(context, source) : QString();
}

// Keeps a table's captions and their hints in the player's language: sets them now and again
// when the table hears of a change of language. The sources are string literals, which live as
// long as the program.
class Captions : public QObject {
public:
    // The table is the parent and so deletes this object. The context and source pointers are
    // kept, not copied, because each change of language looks them up again.
    Captions(QTableWidget* table, const char* context, const QList<const char*>& sources)
        : QObject(table), table_(table), context_(context), sources_(sources) {
        setObjectName(QString::fromLatin1(kCaptionsName));
        table->installEventFilter(this);
        apply();
    }

    void setToolTip(int column, const char* context, const char* source) {
        // Inserting for a column that already has a hint replaces it; apply() then shows it at
        // once.
        toolTips_.insert(column, {context, source});
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) apply();
        // The base filter returns false, so the table still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    struct Source {
        const char* context;
        const char* text;
    };

    void apply() {
        for (int column = 0; column < int(sources_.size()); ++column) {
            QTableWidgetItem* item = table_->horizontalHeaderItem(column);
            if (!item) {
                // Setting a column count makes no header items, so the first pass creates them;
                // the table takes ownership and later passes only change their texts.
                item = new QTableWidgetItem;
                table_->setHorizontalHeaderItem(column, item);
            }
            item->setText(translated(context_, sources_[column]));
            if (const auto tip = toolTips_.constFind(column); tip != toolTips_.cend())
                item->setToolTip(translated(tip->context, tip->text));
        }
    }

    QTableWidget* table_;
    const char* context_;
    QList<const char*> sources_;
    QMap<int, Source> toolTips_;
};

}  // namespace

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
    // Lowers the style's own minimum, which could otherwise keep rows taller than the height set
    // next.
    table->verticalHeader()->setMinimumSectionSize(1);
    // One line of the font and 2 pixels more: a font height of 13 gives rows of 15.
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

QTableWidget* newFigureTable(QWidget* parent, const QString& name, const char* context,
                             const QList<const char*>& captions, int pixels) {
    QTableWidget* table = newFigureTable(parent, name, QStringList(), pixels);
    // The table starts with no columns because its captions are not fixed texts; the columns must
    // exist before Captions fills their headers.
    table->setColumnCount(int(captions.size()));
    new Captions(table, context, captions);
    return table;
}

void bindCaptionToolTip(QTableWidget* table, int column, const char* context, const char* source) {
    // Captions declares no Q_OBJECT, so qobject_cast cannot find it; the cast rests on the object
    // name alone, which no other direct child of the table may use.
    auto* captions = static_cast<Captions*>(
        table->findChild<QObject*>(QString::fromLatin1(kCaptionsName), Qt::FindDirectChildrenOnly));
    Q_ASSERT(captions);  // the table was made with bound captions
    if (captions) captions->setToolTip(column, context, source);
}

void setFigure(QTableWidget* table, int row, int column, const QString& text,
               const QColor& colour) {
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // Set only when the cell is made, so a caller's later change of alignment survives new
        // figures.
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
