#include "app/AccountOffer.h"

#include "accounts/ui/UBrowserAnaliz.h"
#include "app/AccountDialog.h"
#include "app/PlayerTexts.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/ErrorBox.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

namespace {

platform::ClickLabel* keepLink = nullptr;  // on the statistics window, under its note

QStringList accountNames() {
    QStringList names;
    for (int i = 0; i < FBrowserAnalize->LBprofile->count(); ++i)
        names.append(FBrowserAnalize->LBprofile->item(i)->text());
    return names;
}

void showUnkept() {
    keepLink->setVisible(FBrowserAnalize->hasUnkeptGame());
    // The note that the game was not kept goes as soon as an account is current.
    if (FBrowserAnalize->hasCurrentAccount() && FStatistic->LNote->text() == notKeptStatistics())
        FStatistic->showNote(QString());
}

void makeKeepLink() {
    QLabel* note = FStatistic->LNote;
    keepLink = new platform::ClickLabel(QString(), note->parentWidget());
    keepLink->setObjectName(QStringLiteral("LKeepGame"));
    platform::bindText(keepLink, "AccountDialog",
                       QT_TRANSLATE_NOOP("AccountDialog", "[ Сохранить эту игру ]"));
    keepLink->setFont(platform::pixelFont(11, platform::FontStyle::Bold));
    platform::setColours(keepLink, QColor(0x00, 0xFF, 0x00));
    keepLink->setCursor(Qt::PointingHandCursor);
    // The note's second line: the note keeps to its first.
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keepLink->setGeometry(note->x(), note->y() + 17, note->width(), 16);
    keepLink->setOnClick([] { offerToKeepGame(); });
    keepLink->setVisible(FBrowserAnalize->hasUnkeptGame());
    QObject::connect(FBrowserAnalize, &TFBrowserAnalize::unkeptGameChanged, keepLink,
                     [] { platform::runHandler(showUnkept); });
    QObject::connect(FBrowserAnalize, &TFBrowserAnalize::currentAccountChanged, keepLink,
                     [] { platform::runHandler(showUnkept); });
}

}  // namespace

void createAccountOffers() {
    FAccountDialog = new AccountDialog(Form1);
    FAccountDialog->addActions(Form1->actions());
    // The link lies under the statistics window's note, made with what that window shows.
    if (FStatistic->LNote)
        makeKeepLink();
    else
        QObject::connect(FStatistic, &TFStatistic::insidesMade, FStatistic, [] { makeKeepLink(); });
}

void destroyAccountOffers() {
    delete FAccountDialog;
    FAccountDialog = nullptr;
    // Gone before the exit save, which makes no account current.
    delete keepLink;
    keepLink = nullptr;
}

void offerFirstAccount(const platform::Form& over) {
    if (FBrowserAnalize->hasCurrentAccount() || FBrowserAnalize->LBprofile->count() > 0) return;
    FAccountDialog->offer(
        AccountDialog::Purpose::FirstStart, QString(), {},
        [](const QString& name) { return FBrowserAnalize->makeAccount(name); }, over);
}

void offerToKeepGame() {
    if (!FBrowserAnalize->hasUnkeptGame()) return;
    // The account that was current last, if any, is the likeliest choice.
    FAccountDialog->offer(
        AccountDialog::Purpose::KeepGame, FBrowserAnalize->EditCurNameShadow->text(),
        accountNames(), [](const QString& name) { return FBrowserAnalize->keepUnkeptGame(name); },
        *FStatistic);
}
