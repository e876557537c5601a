// What the statistics window needs to show a kept game again rather than the game just played.
#include <QCoreApplication>
#include <QEvent>

#include "evaluation/ui/FieldMapView.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

namespace {

// Keeps a widget over the whole of its parent, whatever size the parent takes.
class OverParent : public QObject {
public:
    explicit OverParent(QWidget* w) : QObject(w), w_(w) {
        w->parentWidget()->installEventFilter(this);
        w->setGeometry(w->parentWidget()->rect());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) w_->setGeometry(w_->parentWidget()->rect());
        return false;
    }

private:
    QWidget* w_;
};

}  // namespace

void TFStatistic::clearMemos() {
    makeInsides();
    Memo1->setPlainText(QString());
    Memo2->setPlainText(QCoreApplication::translate("Statistic", "Задержка"));
}

void TFStatistic::showDetailsNotKept(bool notKept) {
    makeInsides();
    if (!LDetailsNotKept[0]) {
        if (!notKept) return;
        // The notes lie over the tabs' insides, so those are made first.
        TabWaves->built();
        TabReactions->built();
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
            platform::setColours(note, platform::kAmber, platform::kBlack);
            // Over the whole tab: its empty table and charts would say nothing true.
            note->setAutoFillBackground(true);
            note->setMargin(24);
            new OverParent(note);
            LDetailsNotKept[i] = note;
        }
    }
    for (QLabel* note : LDetailsNotKept) {
        note->setVisible(notKept);
        if (notKept) note->raise();
    }
}
