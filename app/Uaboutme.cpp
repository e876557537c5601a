/*
 * Runs the translucent information window that shows the version, a place, contact lines and a
 * button that opens the maker's site. The constructor sets up just the frame and the browse
 * action; the widgets come from makeInsides, which the accessors trigger through insides_. The
 * version text can arrive before or after those widgets exist, so FormCreate stores it and
 * showVersion is called from both sides. Clicks on the picture, the labels and the bare window go
 * through separate handlers that all end in close(). FormCreate reads Form1, so the main window
 * and its version label must exist by then.
 */
#include "app/Uaboutme.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <functional>

#include "app/Unit1.h"
#include "platform/ErrorBox.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

TFAboutMe* FAboutMe = nullptr;

namespace {

using platform::kLime;
const char* const kContext = "About";

// Lime on black; a press on it does not reach the window.
QLabel* staticText(QWidget* parent, const char* name, const QString& text, QRect place,
                   std::function<void()> onClick) {
    auto* label = new platform::ClickLabel(text, parent);
    label->setOnClick(std::move(onClick));
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    platform::setColours(label, kLime, Qt::black, platform::Fill::Parent);
    return label;
}

QLineEdit* readOnlyEdit(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    edit->setReadOnly(true);
    edit->setCursor(Qt::IBeamCursor);
    // Shows the text from its first character if it is wider than the edit.
    edit->setCursorPosition(0);
    // Tab passes the edit by; a click still focuses it for selecting and copying.
    edit->setFocusPolicy(Qt::ClickFocus);
    // A thin dark green frame keeps the two edits alike, focused or not.
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: black; color: #00ff00; border: 1px solid #1f6f1f; "
                       "selection-background-color: #1f7f1f; selection-color: #ffffff; }"));
    return edit;
}

}  // namespace

TFAboutMe::TFAboutMe() : insides_(new platform::LazyInsides(this, [this] { makeInsides(); })) {
    setObjectName(QStringLiteral("FAboutMe"));
    platform::bindText(this, kContext, QT_TRANSLATE_NOOP("About", "О нас"),
                       platform::TextRole::Title);
    platform::setUpBorderlessBlackWindow(*this, 252, 197);
    setAlphaBlend(true);
    setAlphaBlendValue(220);

    // Made here rather than with the widgets, because makeInsides connects the button to it and
    // callers may use it before anything is built.
    BrowseURL1 = new QAction(this);
    BrowseURL1->setObjectName(QStringLiteral("BrowseURL1"));
    connect(BrowseURL1, &QAction::triggered, this, [] {
        // When the system cannot open the address nothing is reported and the window stays.
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerUrl)));
    });
}

// Building first spares the caller the null that the field holds until makeInsides has run; the
// other accessors do the same.
platform::Picture* TFAboutMe::image1() {
    insides_->build();
    return Image1;
}

QLabel* TFAboutMe::label1() {
    insides_->build();
    return Label1;
}

QPushButton* TFAboutMe::bitBtn1() {
    insides_->build();
    return BitBtn1;
}

void TFAboutMe::makeInsides() {
    Image1 = new platform::Picture(this, QStringLiteral("Image1"), QStringLiteral("about.jpg"));
    Image1->setGeometry(8, 8, 89, 105);
    Image1->setOnClick([this] { Image1Click(); });

    Label1 = staticText(this, "Label1", QStringLiteral("Version 1.0"), {112, 32, 80, 20},
                        [this] { Label1Click(); });
    Label1->setFont(platform::pixelFont(16));
    StaticText2 =
        staticText(this, "StaticText2", QString(), {112, 80, 136, 17}, [this] { Panel1Click(); });
    platform::bindText(StaticText2, kContext, QT_TRANSLATE_NOOP("About", "Земля\\Россия\\Томск"));
    StaticText1 = staticText(this, "StaticText1", QStringLiteral("Kestrel"), {112, 96, 88, 17},
                             [this] { Panel1Click(); });

    Edit1 = readOnlyEdit(this, "Edit1", QStringLiteral("MAIL: kestrel@zinkat.example.org"),
                         {8, 123, 237, 21});
    Edit2 = readOnlyEdit(this, "Edit2", QStringLiteral("ICQ: 318-204-577"), {8, 144, 237, 21});

    BitBtn1 = new QPushButton(QStringLiteral("2008 © Morvane Team"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 168, 237, 20);
    QFont bold = BitBtn1->font();
    bold.setBold(true);
    BitBtn1->setFont(bold);
    QPalette buttonPal = BitBtn1->palette();
    buttonPal.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));  // the classic grey face
    buttonPal.setColor(QPalette::ButtonText, Qt::black);
    BitBtn1->setPalette(buttonPal);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    BitBtn1->setFocusPolicy(Qt::NoFocus);
    connect(BitBtn1, &QPushButton::clicked, BrowseURL1, &QAction::trigger);
    // Picks up a version that FormCreate stored before the widgets were made.
    showVersion();
}

// Takes a copy of the main window's version text, so a later change there shows here after another
// call.
void TFAboutMe::FormCreate() {
    setAlphaBlendValue(220);
    version_ = Form1->LVersion->text();
    if (insides_->isBuilt()) showVersion();
}

// Needs Label1 to exist, hence the isBuilt() check in FormCreate. A stored "1.2" gives "Version
// 1.2"; a stored empty text still replaces the first caption, leaving "Version ".
void TFAboutMe::showVersion() {
    if (!version_) return;  // before FormCreate the label keeps its first text
    Label1->setText(QStringLiteral("Version ") + *version_);
    Label1->adjustSize();  // the label grows with its text
}

void TFAboutMe::FormClick() {
    close();
}

void TFAboutMe::Image1Click() {
    close();
}

void TFAboutMe::Label1Click() {
    close();
}

void TFAboutMe::Panel1Click() {
    close();
}

void TFAboutMe::mousePressEvent(QMouseEvent* event) {
    // Accepted for every button, so a right press on the window is used up without closing it.
    event->accept();
    if (event->button() == Qt::LeftButton) platform::runHandler([this] { FormClick(); });
}
