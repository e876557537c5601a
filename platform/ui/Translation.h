#pragma once

#include <QObject>
#include <QString>

class QTabWidget;

namespace platform {

// What of a control a bound text sets.
enum class TextRole {
    Text,         // a label's, button's, action's or line edit's text; a chart's title, an
                  // axis's title, a series's name
    Title,        // a window's title, a group box's or menu's title
    ToolTip,      // the hint shown under the mouse
    Placeholder,  // a line edit's grey text while it is empty
};

// Shows a text in the language the player chose, now and again after every change of language.
// The source is the Russian text, marked for the translators where it is written: with
// QT_TR_NOOP inside a member of a class with Q_OBJECT (the context is then that class's name,
// as `context` must be), or with QT_TRANSLATE_NOOP("Context", "...") elsewhere.
void bindText(QObject* target, const char* context, const char* source,
              TextRole role = TextRole::Text);
// The same for the title of one tab of a tab widget.
void bindTabText(QTabWidget* tabs, int index, const char* context, const char* source);

// Sets again every bound text of `root`, of the objects under it and of the charts its chart
// views show. A window calls it when the language changes (Form does it for its own).
void retranslateTree(QObject* root);

}  // namespace platform
