/*
 * Shares one list of actions among several windows and, through an event filter on the whole
 * application, settles who gets a key that matches one of their shortcuts: the command, unless the
 * event is bound for a text that can be edited.
 */
#include "app/MenuEverywhere.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool takesTyping(const QObject* object) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(object)) return !edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(object)) return !memo->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(object)) return !text->isReadOnly();
    return false;
}

}  // namespace

MenuEverywhere::MenuEverywhere(QList<QAction*> commands, const QList<QWidget*>& windows,
                               QObject* parent)
    : QObject(parent), commands_(std::move(commands)) {
    for (QWidget* window : windows) window->addActions(commands_);
    qApp->installEventFilter(this);
}

bool MenuEverywhere::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride first so that a widget may claim the key as its own input. A
    // writable editor still gets that chance, even for a key that is also a command's.
    if (event->type() != QEvent::ShortcutOverride || takesTyping(watched)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* command : commands_) {
        // Kept from the focused control, the key goes on to the command's shortcut.
        if (!command->shortcut().isEmpty() && command->shortcut() == pressed) return true;
    }
    return false;
}
