#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

// The main menu's commands from every window of the program. The main window's actions are
// added to the other windows, so their shortcuts work wherever the keyboard is; a text that
// cannot be typed in (a read-only field or memo) does not keep a command's keys for itself,
// while a field being typed in keeps the editing keys every desktop program gives it
// (select all, cut, paste).
class MenuEverywhere : public QObject {
    Q_OBJECT
public:
    MenuEverywhere(QList<QAction*> commands, const QList<QWidget*>& windows, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> commands_;
};
