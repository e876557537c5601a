// What the statistics window needs to show a kept game again rather than the game just played.
#include <QCoreApplication>

#include "evaluation/ui/FieldMapView.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

void TFStatistic::clearMemos() {
    Memo1->setPlainText(QString());
    Memo2->setPlainText(QCoreApplication::translate("Statistic", "Задержка"));
}

void TFStatistic::showDetailsNotKept(bool notKept) {
    if (!LDetailsNotKept[0]) {
        if (!notKept) return;
        const std::array<QWidget*, 3> tabs{TabWaves, TabReactions, TabMap};
        for (size_t i = 0; i < tabs.size(); ++i) {
            auto* note = new QLabel(tabs[i]);
            note->setObjectName(QStringLiteral("LDetailsNotKept"));
            platform::bindText(note, "Statistic",
                               QT_TRANSLATE_NOOP("Statistic",
                                                 "Подробности этой игры не сохранены: она сыграна "
                                                 "до того, как стали сохраняться её клики."));
            note->setWordWrap(true);
            note->setAlignment(Qt::AlignCenter);
            note->setFont(platform::pixelFont(13));
            platform::setColours(note, QColor(0xE0, 0xB0, 0x40), Qt::black);
            note->setAutoFillBackground(true);
            note->setGeometry(16, 16, 500, 48);
            LDetailsNotKept[i] = note;
        }
    }
    for (QLabel* note : LDetailsNotKept) {
        note->setVisible(notKept);
        if (notKept) note->raise();
    }
}
