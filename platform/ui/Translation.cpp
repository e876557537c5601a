/*
 * Keeps translatable texts on the objects that show them, so that a change of language can set
 * them again without the windows' help. Binding stores the context and source as a dynamic
 * property and shows the translation at once; retranslating walks an object tree, reads those
 * properties back and sends each text through the same setter. Tab titles are kept apart, in one
 * map per tab widget.
 */
#include "platform/ui/Translation.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QVariant>

namespace platform {

namespace {

// A bound text is kept on its object as a property: the context and the source, which live as
// long as the program (they are string literals).
const char* propertyName(TextRole role) {
    switch (role) {
        case TextRole::Text:
            return "zinkatText";
        case TextRole::Title:
            return "zinkatTitle";
        case TextRole::ToolTip:
            return "zinkatToolTip";
        case TextRole::Placeholder:
            return "zinkatPlaceholder";
    }
    // Reached only by a value outside the enum; the switch has no default.
    return "zinkatText";
}

// Retranslation goes through this list, so a role missing here would be shown when bound and then
// stay in the old language.
constexpr TextRole kRoles[] = {TextRole::Text, TextRole::Title, TextRole::ToolTip,
                               TextRole::Placeholder};
const char* const kTabsProperty = "zinkatTabs";

// The source is kept as UTF-8 because it is Russian text. translatedBinding() turns both parts
// back into the same bytes, which the translation look-up is keyed by.
QStringList binding(const char* context, const char* source) {
    return {QString::fromLatin1(context), QString::fromUtf8(source)};
}

QString translatedBinding(const QStringList& b) {
    return QCoreApplication::translate(b[0].toLatin1().constData(), b[1].toUtf8().constData());
}

// Each cast that fits sets the text and returns; falling out of the switch means that the object
// has no such text, and only a warning follows.
void setRole(QObject* target, TextRole role, const QString& text) {
    switch (role) {
        case TextRole::Text:
            if (auto* l = qobject_cast<QLabel*>(target)) return l->setText(text);
            if (auto* b = qobject_cast<QAbstractButton*>(target)) return b->setText(text);
            if (auto* a = qobject_cast<QAction*>(target)) return a->setText(text);
            if (auto* e = qobject_cast<QLineEdit*>(target)) return e->setText(text);
            if (auto* c = qobject_cast<QChart*>(target)) return c->setTitle(text);
            if (auto* x = qobject_cast<QAbstractAxis*>(target)) return x->setTitleText(text);
            if (auto* s = qobject_cast<QAbstractSeries*>(target)) return s->setName(text);
            break;
        case TextRole::Title:
            // Group boxes and menus are widgets too, so they must be tried before QWidget, or
            // their window title would be set instead of the visible one.
            if (auto* g = qobject_cast<QGroupBox*>(target)) return g->setTitle(text);
            if (auto* m = qobject_cast<QMenu*>(target)) return m->setTitle(text);
            if (auto* w = qobject_cast<QWidget*>(target)) return w->setWindowTitle(text);
            break;
        case TextRole::ToolTip:
            if (auto* w = qobject_cast<QWidget*>(target)) return w->setToolTip(text);
            if (auto* a = qobject_cast<QAction*>(target)) return a->setToolTip(text);
            break;
        case TextRole::Placeholder:
            if (auto* e = qobject_cast<QLineEdit*>(target)) return e->setPlaceholderText(text);
            break;
    }
    qWarning("A text is bound to %s, which cannot show it", target->metaObject()->className());
}

void retranslateOne(QObject* o) {
    for (TextRole role : kRoles) {
        const QVariant b = o->property(propertyName(role));
        // An object without a binding for this role gives an invalid variant and is left alone.
        if (b.isValid()) setRole(o, role, translatedBinding(b.toStringList()));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
        const QVariantMap map = tabs->property(kTabsProperty).toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const int index = it.key().toInt();
            // Tabs are bound by position, so an index past the tabs now present is skipped.
            if (index < tabs->count())
                tabs->setTabText(index, translatedBinding(it.value().toStringList()));
        }
    }
}

// A chart is a graphics item in its view's scene rather than a child widget, so it is reached
// through the view, and its axes and series through the chart.
void retranslateChart(QChart* chart) {
    if (!chart) return;
    retranslateOne(chart);
    for (QAbstractAxis* axis : chart->axes()) retranslateOne(axis);
    for (QAbstractSeries* series : chart->series()) retranslateOne(series);
}

}  // namespace

void bindText(QObject* target, const char* context, const char* source, TextRole role) {
    const QStringList b = binding(context, source);
    // Each role has its own property: a second binding of the same role replaces the first, while
    // a text and a tooltip live side by side.
    target->setProperty(propertyName(role), b);
    setRole(target, role, translatedBinding(b));
}

void bindTabText(QTabWidget* tabs, int index, const char* context, const char* source) {
    QVariantMap map = tabs->property(kTabsProperty).toMap();
    const QStringList b = binding(context, source);
    map.insert(QString::number(index), b);
    // The map read above is a copy, so it has to be stored again to keep the new entry.
    tabs->setProperty(kTabsProperty, map);
    tabs->setTabText(index, translatedBinding(b));
}

void retranslateTree(QObject* root) {
    retranslateOne(root);
    for (QObject* o : root->findChildren<QObject*>()) {
        retranslateOne(o);
        if (auto* view = qobject_cast<QChartView*>(o)) retranslateChart(view->chart());
    }
    // findChildren() goes down through all levels but leaves out the root itself, which may be a
    // chart view.
    if (auto* view = qobject_cast<QChartView*>(root)) retranslateChart(view->chart());
}

}  // namespace platform
