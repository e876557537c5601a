/*
 * Walks a window's widget tree and returns its texts as one flat list. The window's own title and
 * actions come first, then one pass over its descendants asks each widget which kinds it is and
 * reads the matching properties. Every text goes through one helper, which drops blanks and builds
 * the path. Charts and actions have helpers of their own, since their texts are not held by child
 * widgets. Nothing is shown, clicked or changed on the way.
 */
#pragma once

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

// Every text a window can show a player, each with where it stands: titles, captions, hints,
// edits, memos, lists, tables, tabs, menus and their items, and what its charts write. Texts of
// hidden controls count too: a control hidden now is shown later.
struct VisibleText {
    // Object names from the outermost named ancestor down, then the kind of text: a label "score"
    // in an unnamed box inside "main" gives "main/score label".
    QString where;
    QString text;
    bool operator==(const VisibleText&) const = default;
};

inline QList<VisibleText> visibleTexts(QWidget* window) {
    QList<VisibleText> texts;
    auto add = [&texts](const QObject* o, const char* what, const QString& text) {
        // Trimming serves this test alone; the stored text keeps its spaces.
        if (text.trimmed().isEmpty()) return;
        QString where = o->objectName();
        // Unnamed ancestors are skipped, so they leave no empty step in the path.
        for (const QObject* p = o->parent(); p; p = p->parent())
            if (!p->objectName().isEmpty()) where = p->objectName() + u'/' + where;
        texts.append({where + u' ' + QLatin1String(what), text});
    };
    auto addChart = [&](const QChartView* view) {
        const QChart* chart = view->chart();
        if (!chart) return;
        add(view, "chart title", chart->title());
        for (QAbstractAxis* axis : chart->axes()) {
            add(view, "axis title", axis->titleText());
            if (auto* c = qobject_cast<QBarCategoryAxis*>(axis))
                for (const QString& s : c->categories()) add(view, "category", s);
            if (auto* c = qobject_cast<QCategoryAxis*>(axis))
                for (const QString& s : c->categoriesLabels()) add(view, "axis label", s);
        }
        for (const QAbstractSeries* series : chart->series()) add(view, "series", series->name());
    };
    auto addActions = [&](const QWidget* w) {
        for (const QAction* a : w->actions()) {
            add(a, "action", a->text());
            // An action without a tooltip of its own reports its text less the mnemonic mark:
            // "&Open" gives "Open". That echo becomes an empty string, which add drops.
            add(a, "action hint",
                a->toolTip() == a->text().remove(u'&') ? QString() : a->toolTip());
        }
    };
    add(window, "window title", window->windowTitle());
    addActions(window);
    // The search is recursive but leaves out the window itself.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->toolTip().isEmpty()) add(w, "hint", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) add(l, "label", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, "button", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, "group", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            add(e, "edit", e->text());
            add(e, "placeholder", e->placeholderText());
        }
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) add(m, "memo", m->toPlainText());
        if (auto* m = qobject_cast<QTextEdit*>(w)) add(m, "text", m->toPlainText());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) add(t, "tab", t->tabText(i));
        if (auto* m = qobject_cast<QMenu*>(w)) {
            add(m, "menu", m->title());
            addActions(m);
        }
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(c, "choice", c->itemText(i));
        // A view may have no model yet. A table's headers are item views on the same model, so its
        // texts come again under their paths.
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int c = 0; c < m->columnCount(); ++c)
                add(view, "column", m->headerData(c, Qt::Horizontal).toString());
            // Only top-level rows are read; children in a tree model are not.
            for (int r = 0; r < m->rowCount(); ++r) {
                add(view, "row", m->headerData(r, Qt::Vertical).toString());
                for (int c = 0; c < m->columnCount(); ++c)
                    add(view, "cell", m->index(r, c).data().toString());
            }
        }
        if (auto* view = qobject_cast<QChartView*>(w)) addChart(view);
    }
    return texts;
}
