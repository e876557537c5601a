#pragma once

#include <QPushButton>
#include <QTextBrowser>

#include "platform/ui/Form.h"

class QAction;

// "Что значат цифры": what each figure of the statistics window's main tab measures and how the
// Total Point is made, a few plain sentences each. Opened from the "?" menu; Esc or Close hide it.
class FigureMeaningsWindow : public platform::Form {
    Q_OBJECT
public:
    explicit FigureMeaningsWindow(QWidget* parent = nullptr);

    // The sentences as the window shows them, in the language chosen now.
    QString shownText() const { return Text->toPlainText(); }

    QTextBrowser* Text;
    QPushButton* BClose;

protected:
    void retranslated() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMeanings();
};

// Shows the window in front of the main window, made on its first use as a window of the main
// window's; the main menu's commands work in it too.
void showFigureMeanings(platform::Form& mainWindow, const QList<QAction*>& commands);
