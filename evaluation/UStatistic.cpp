/*
 * Sets up the statistics window's frame and its child widgets in the constructor; FormCreate then
 * applies the main window's transparency settings.
 */
#include "evaluation/UStatistic.h"

#include <QLabel>

// Null at start, and the constructor does not set it: whoever creates the window must.
TFStatistic* FStatistic = nullptr;

TFStatistic::TFStatistic() {
    setObjectName(QStringLiteral("FStatistic"));
    setWindowTitle(QStringLiteral("Statistica"));
    setFixedBorderIcons();
    setClientSize(544, 496);
    setAlphaBlendValue(220);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // Makes a read-only field owned by the window, findable by its object name.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        return e;
    };
    EditIn = edit("EditIn");
    Editcaptured = edit("Editcaptured");
    Editreaction = edit("Editreaction");
    EditreactionA = edit("EditreactionA");
    EditAccureDynamic = edit("EditAccureDynamic");
    EditCaptureDynamic = edit("EditCaptureDynamic");
    EditeactionDynamic = edit("EditeactionDynamic");
    STTPoint = new QLabel(QStringLiteral("0"), this);
    STTPoint->setObjectName(QStringLiteral("STTPoint"));
}

void TFStatistic::FormCreate(bool bendForm, int scrollPosition) {
    setAlphaBlend(bendForm);
    // Position 0 gives an alpha of 105 and 150 gives 255, the most a quint8 holds, so the position
    // must not exceed 150.
    setAlphaBlendValue(quint8(scrollPosition + 105));
}

void TFStatistic::Image1Click() {
    close();
}

void TFStatistic::EvaluateGame(const game::GameState&) {}
