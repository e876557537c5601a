/*
 * Runs one reusable window that asks for an account name and hands it to whoever opened it. offer
 * has insides_ build the controls, stores the purpose and the callback, fills the name field and
 * shows the window without waiting for an answer. The answer comes later through makeClick, which
 * passes the typed name to make_ and either closes the window or shows the reason it got back.
 * purpose_ picks the texts, so showTexts has to run again when the purpose or the language
 * changes.
 */
#include "app/AccountDialog.h"

#include <QCompleter>
#include <QCoreApplication>

#include "platform/ErrorBox.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

// Null except between createAccountOffers, which makes the window, and destroyAccountOffers, which
// deletes it and clears this pointer.
AccountDialog* FAccountDialog = nullptr;

namespace {
// Has to equal the literal inside QT_TRANSLATE_NOOP, or the text marked there is looked up under
// another context and not found.
const char* const kContext = "AccountDialog";
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x40, 0x40);

}  // namespace

// Sets up the frame alone. The labels, the field and the buttons stay null until insides_ runs
// makeInsides, so nothing here may touch them.
AccountDialog::AccountDialog(QWidget* parent)
    : platform::Form(parent), insides_(new platform::LazyInsides(this, [this] { makeInsides(); })) {
    setObjectName(QStringLiteral("FAccountDialog"));
    setWindowTitle(QStringLiteral("Zinkat"));
    setFixedBorderIcons();
    setClientSize(340, 150);
    setFont(platform::pixelFont(11));
    platform::setBlackBackground(this);
    setClosesOnEscape(true);  // as "Later"
}

void AccountDialog::makeInsides() {
    LHeading = new QLabel(this);
    LHeading->setObjectName(QStringLiteral("LHeading"));
    LHeading->setWordWrap(true);
    LHeading->setFont(platform::pixelFont(12, platform::FontStyle::Bold));
    platform::setColours(LHeading, kLime);
    LHeading->setGeometry(12, 10, 316, 34);

    LName = new QLabel(this);
    LName->setObjectName(QStringLiteral("LName"));
    platform::setColours(LName, Qt::white);
    platform::bindText(LName, kContext, QT_TRANSLATE_NOOP("AccountDialog", "Имя аккаунта:"));
    LName->setGeometry(12, 52, 316, 16);
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setStyleSheet(
        QStringLiteral("QLineEdit { color: #00FFFF; background: black;"
                       " border: 1px solid #00FFFF; padding: 1px 3px; }"));
    EditName->setGeometry(12, 70, 316, 22);
    LName->setBuddy(EditName);

    LWhy = new QLabel(this);
    LWhy->setObjectName(QStringLiteral("LWhy"));
    LWhy->setFont(platform::pixelFont(10));
    platform::setColours(LWhy, kRed);
    // Ends at 94 + 16 = 110, 6 pixels above the buttons, which showTexts puts at 116.
    LWhy->setGeometry(12, 94, 316, 16);

    const QString buttonStyle = QStringLiteral(
        "QPushButton { color: #00FF00; background: #202020; border: 1px solid #00FF00;"
        " padding: 3px 10px; }"
        "QPushButton:default { border: 2px solid #00FF00; }"
        "QPushButton:hover { color: white; }");
    BMake = new QPushButton(this);
    BMake->setObjectName(QStringLiteral("BMake"));
    BMake->setStyleSheet(buttonStyle);
    BMake->setDefault(true);
    BLater = new QPushButton(this);
    BLater->setObjectName(QStringLiteral("BLater"));
    BLater->setStyleSheet(buttonStyle);
    connect(BMake, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { makeClick(); }); });
    connect(EditName, &QLineEdit::returnPressed, this,
            [this] { platform::runHandler([this] { makeClick(); }); });
    connect(BLater, &QPushButton::clicked, this, [this] { close(); });
    // textEdited comes from the user's typing and not from setText, so offer has to clear an old
    // refusal itself.
    connect(EditName, &QLineEdit::textEdited, LWhy, &QLabel::clear);
    showTexts();
}

void AccountDialog::offer(Purpose purpose, const QString& name, const QStringList& accounts,
                          Make make, const platform::Form& over) {
    // Has to come first: EditName and LWhy, used below, are null until the build.
    insides_->build();
    purpose_ = purpose;
    make_ = std::move(make);
    EditName->setText(name);
    EditName->selectAll();
    auto* completer = new QCompleter(accounts, EditName);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Each offer brings its own list of names. Before the first one there is no completer, and
    // deleting null does nothing.
    delete EditName->completer();
    EditName->setCompleter(completer);
    LWhy->clear();
    showTexts();
    centreOver(over);
    show();
    raise();
    activateWindow();
    EditName->setFocus();
}

void AccountDialog::makeClick() {
    // make_ is empty until the first offer, and calling an empty std::function throws.
    if (!make_) return;
    const QString why = make_(EditName->text());
    // A refusal leaves the window open with the name still in the field, to be corrected and sent
    // again.
    LWhy->setText(why);
    if (why.isEmpty()) close();
}

void AccountDialog::retranslated() {
    // Before the build showTexts would go through null pointers.
    if (insides_->isBuilt()) showTexts();  // or made later in the language of the day
}

void AccountDialog::showTexts() {
    const bool keep = purpose_ == Purpose::KeepGame;
    LHeading->setText(keep ? QCoreApplication::translate("AccountDialog",
                                                         "Сохранить эту игру в аккаунте: новом или "
                                                         "одном из ваших")
                           : QCoreApplication::translate("AccountDialog",
                                                         "Игры, их история и рекорды хранятся в "
                                                         "аккаунте. Создайте его:"));
    BMake->setText(keep ? QCoreApplication::translate("AccountDialog", "Сохранить игру")
                        : QCoreApplication::translate("AccountDialog", "Создать аккаунт"));
    BLater->setText(QCoreApplication::translate("AccountDialog", "Позже"));
    // The buttons on the right, as wide as their texts.
    BMake->adjustSize();
    BLater->adjustSize();
    const int top = 116;
    // Placed from the right edge inwards, after adjustSize, since both positions depend on the new
    // widths. In a window 340 wide, a BLater of 60 goes to 340 - 12 - 60 = 268 and a BMake of 120
    // to 268 - 8 - 120 = 140.
    BLater->move(width() - 12 - BLater->width(), top);
    BMake->move(BLater->x() - 8 - BMake->width(), top);
}
