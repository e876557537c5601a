#include "app/Unit1.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "accounts/ui/UBrowserAnaliz.h"
#include "app/AccountOffer.h"
#include "app/ChangeLog.h"
#include "app/FieldControls.h"
#include "app/FigureMeaningsWindow.h"
#include "app/LatencyTest.h"
#include "app/PlayerTexts.h"
#include "app/ULic.h"
#include "app/Uaboutme.h"
#include "app/WindowFront.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/ErrorBox.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"
#include "settings/StoredSettings.h"

TForm1* Form1 = nullptr;

namespace {
const char* const kContext = "MainWindow";
}  // namespace

TForm1::TForm1(const Services& services)
    : services_(services), settings_(settings::settingsKeptAtOnce(services.storeFile)) {
    setObjectName(QStringLiteral("Form1"));
    SettingsRegistry =
        std::make_unique<platform::Registry>(services.storeFile, services.processorMHz);
    setWindowTitle(QStringLiteral("Zinkat"));
    setFont(platform::pixelFont(11));
    setFixedBorderIcons();
    // Only the field is black; the menu bar above it keeps the system's colours.
    setAlphaBlendValue(220);

    Tweeker = services.timers->createTimer();
    Tweeker->setInterval(100);
    TweekerON = services.timers->createTimer();
    TweekerON->setInterval(2500);
    for (auto& timer : sizeTimers) {
        timer = services.timers->createTimer();
        timer->setInterval(65);
    }
    // Shows the game's progress while it runs, each time its text changes; it reads the rules
    // and changes nothing of them.
    ProgressTimer = services.timers->createTimer();
    ProgressTimer->setHandler([this] { showProgress(); });

    buildField();
    buildMenu();
    bindSettings();
    setClientSize(kFieldWidth, kFieldHeight + kMenuBarHeight);
    layoutClient();
    move(219, 132);

    std::array<game::Sprite*, game::kTargetCount> sprites;
    std::array<platform::Timer*, game::kTargetCount> timers;
    for (int i = 0; i < game::kTargetCount; ++i) {
        sprites[i] = Panel[i];
        timers[i] = sizeTimers[i].get();
    }
    game_ = std::make_unique<game::Game>(*this, *services.clock, *services.sound, sprites,
                                         game::GameTimers{Tweeker.get(), TweekerON.get(), timers});
    game_->connectTimers();
}

TForm1::~TForm1() = default;

QWidget* TForm1::field() const {
    return field_;
}

void TForm1::buildField() {
    field_ = new PlayingField(this);
    field_->setObjectName(QStringLiteral("Field"));
    field_->setOnPress([this] { FormClick(); });

    // Created in stacking order: later controls lie above earlier ones and take the press.
    auto picture = [this](const char* name, const char* file, QRect place, bool stretch) {
        auto* p = new platform::Picture(field_, QString::fromLatin1(name),
                                        QString::fromLatin1(file), stretch);
        p->setGeometry(place);
        return p;
    };
    Image3 = picture("Image3", "frame_right_top.jpg", {608, 45, 33, 23}, false);
    Image2 = picture("Image2", "title_plate.png", {480, 0, 165, 45}, false);
    Image6 = picture("Image6", "frame_left_mid.jpg", {0, 55, 26, 55}, false);
    Image5 = picture("Image5", "frame_left_upper.jpg", {0, 23, 61, 31}, false);
    Image4 = picture("Image4", "frame_top_left.jpg", {0, 0, 275, 23}, false);
    Bstart = picture("Bstart", "start_zinkat.jpg", {224, 241, 200, 28}, true);
    Bstart->setOnClick([this] { BstartClick(); });
    Bstart->setCursor(Qt::PointingHandCursor);

    // Targets in their stacking order 1, 2, 3, 5, 6, 7, 4, 8.
    const std::array<std::pair<int, QPoint>, game::kTargetCount> targets{{
        {1, {56, 272}},
        {2, {168, 272}},
        {3, {280, 272}},
        {5, {56, 384}},
        {6, {168, 384}},
        {7, {160, 88}},
        {4, {392, 272}},
        {8, {272, 88}},
    }};
    for (const auto& [k, at] : targets) {
        auto* target = new TargetPicture(field_, QStringLiteral("Panel%1").arg(k));
        target->setGeometry(at.x(), at.y(), 2, 2);
        target->hide();
        target->setOnClick([this, k, target] { game_->CaptureTarget(k, target->lastPress()); });
        Panel[k - 1] = target;
    }
    // The targets and the pictures beneath them are drawn by the field, in this stacking order.
    for (platform::Picture* ground : {Image3, Image2, Image6, Image5, Image4, Bstart})
        field_->drawAsGround(ground);
    for (TargetPicture* target : Panel) field_->drawAsGround(target);

    Image1 = picture("Image1", "frame_left_bottom.jpg", {0, 436, 45, 100}, true);
    Image7 = picture("Image7", "score_plate.jpg", {44, 466, 148, 80}, true);
    Label2 = new ScoreLabel(QStringLiteral("0 "), field_);
    Label2->setObjectName(QStringLiteral("Label2"));
    platform::setColours(Label2, QColor(0x00, 0xFF, 0x00), Qt::black);
    Label2->move(136, 500);
    Label2->adjustSize();
    Image8 = picture("Image8", "frame_bottom_right.jpg", {584, 464, 56, 61}, false);
    Image9 = picture("Image9", "frame_right.jpg", {616, 352, 23, 114}, false);
    Image10 = picture("Image10", "frame_bottom.jpg", {384, 512, 198, 13}, true);
    Image11 = picture("Image11", "frame_bottom_mid.jpg", {440, 488, 72, 21}, false);

    // The notes of the game: under the start picture, that games are not kept while no account
    // is current; on the score plate, the wave and the time left while a game runs. They take
    // their own presses, as the score does.
    auto note = [this](const char* name, QRect place, const QColor& colour) {
        auto* label = new platform::ClickLabel(QString(), field_);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(platform::pixelFont(10));
        platform::setColours(label, colour);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(place);
        label->hide();
        return label;
    };
    LNotKept = note("LNotKept", {120, 274, 400, 14}, QColor(0xE0, 0xB0, 0x40));
    platform::bindText(LNotKept, kContext, kNotKeptAtStart);
    LProgress = note("LProgress", {108, 475, 80, 14}, QColor(0x80, 0xE0, 0x80));
    buildAccountLine();
    buildGameStart();

    LVersion = new QLabel(field_);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    LVersion->setGeometry(496, 64, 3, 13);
    LVersion->hide();

    // Windowed controls lie above every picture.
    ScrollBar1 = new QScrollBar(Qt::Horizontal, field_);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // Its range and design position come with the settings (app/SettingsStore.cpp).
    ScrollBar1->setSingleStep(1);
    // Tall enough to take hold of, and named beside it; the values are the setting's own.
    ScrollBar1->setGeometry(224, 0, 241, 16);
    platform::bindText(ScrollBar1, kContext, kTransparencyHint, platform::TextRole::ToolTip);
    ScrollBar1->hide();

    LTransparency = new platform::ClickLabel(QString(), field_);
    platform::bindText(LTransparency, kContext, kTransparencyCaption);
    LTransparency->setObjectName(QStringLiteral("LTransparency"));
    LTransparency->setFont(platform::pixelFont(10));
    platform::setColours(LTransparency, QColor(0x00, 0xFF, 0x00), Qt::black);
    LTransparency->setAlignment(Qt::AlignCenter);
    LTransparency->setGeometry(224, 16, 241, 13);
    platform::bindText(LTransparency, kContext, kTransparencyHint, platform::TextRole::ToolTip);
    LTransparency->hide();

    MemoChangeLog = new ChangeLogMemo(field_);
    MemoChangeLog->setObjectName(QStringLiteral("MemoChangeLog"));
    MemoChangeLog->setReadOnly(true);
    MemoChangeLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoChangeLog->setGeometry(0, 48, 641, 425);
    MemoChangeLog->hide();

    // The pointer over the field and its controls goes to the game's aim path.
    new AimTracker(field_, [this](game::AimSample::Kind kind, QPoint at) {
        if (game_) game_->aim(kind, at);
    });
}

QAction* TForm1::addItem(QMenu* menu, const char* name, const char* caption,
                         const QKeySequence& shortcut, void (TForm1::*handler)(), bool checksItself,
                         bool checked, bool checkable) {
    auto* action = new QAction(this);
    platform::bindText(action, kContext, caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setCheckable(checksItself || checkable);
    action->setChecked(checked);
    menu->addAction(action);
    // Also on the window itself, so the shortcuts keep working while the menu bar is hidden.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, action, handler, checksItself] {
        // Qt flips a checkable item before it reports the choice; an item that does not check
        // itself gets its old mark back, and the setting bound to it its old value, and leaves
        // the mark to its handler.
        if (action->isCheckable() && !checksItself) action->setChecked(!action->isChecked());
        closeModalInformation(action);
        if (handler) platform::runHandler([this, handler] { (this->*handler)(); });
    });
    return action;
}

void TForm1::buildMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = MainMenu1->addMenu(QString());
        platform::bindText(m, kContext, caption, platform::TextRole::Title);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    using QKS = QKeySequence;
    Mgame = menu("Mgame", QT_TRANSLATE_NOOP("MainWindow", "Игра"));
    N12 = addItem(Mgame, "N12", QT_TRANSLATE_NOOP("MainWindow", "Старт"), QKS(Qt::CTRL | Qt::Key_G),
                  &TForm1::N12Click);
    buildDailyGoalMenu();
    buildCountdownMenu();
    N6 = addItem(Mgame, "N6", QT_TRANSLATE_NOOP("MainWindow", "Выход"), QKS(Qt::CTRL | Qt::Key_X),
                 &TForm1::N6Click);

    Mprofile = menu("Mprofile", QT_TRANSLATE_NOOP("MainWindow", "Профиль"));
    ProFileManeger =
        addItem(Mprofile, "ProFileManeger", QT_TRANSLATE_NOOP("MainWindow", "менеджер"),
                QKS(Qt::CTRL | Qt::Key_A), &TForm1::ProFileManegerClick);

    Mview = menu("Mview", QT_TRANSLATE_NOOP("MainWindow", "Вид"));
    BendFormValue =
        addItem(Mview, "BendFormValue", QT_TRANSLATE_NOOP("MainWindow", "степень прозр."),
                QKS(Qt::CTRL | Qt::Key_V), &TForm1::BendFormValueClick, true, false);
    BendForm = addItem(Mview, "BendForm", QT_TRANSLATE_NOOP("MainWindow", "прозрачность"),
                       QKS(Qt::CTRL | Qt::Key_B), &TForm1::BendFormClick, false, false, true);
    ShowStatBar =
        addItem(Mview, "ShowStatBar", QT_TRANSLATE_NOOP("MainWindow", "показать заголовок"),
                QKS(Qt::CTRL | Qt::Key_N), &TForm1::ShowStatBarClick, true, true);
    ShowMenu = addItem(Mview, "ShowMenu", QT_TRANSLATE_NOOP("MainWindow", "показать меню"),
                       QKS(Qt::CTRL | Qt::Key_M), &TForm1::ShowMenuClick, false, true, true);
    buildLanguageMenu();

    MSound = menu("MSound", QT_TRANSLATE_NOOP("MainWindow", "Звуки"));
    // The check marks of the settings start as the settings' defaults give them.
    SoundFon =
        addItem(MSound, "SoundFon", QT_TRANSLATE_NOOP("MainWindow", "фоновая"), {}, nullptr, true);
    SoundCaptured = addItem(MSound, "SoundCaptured", QT_TRANSLATE_NOOP("MainWindow", "закликанных"),
                            {}, nullptr, true);
    SoundMiss = addItem(MSound, "SoundMiss", QT_TRANSLATE_NOOP("MainWindow", "промахов"), {},
                        nullptr, true);
    SoundReward = addItem(MSound, "SoundReward", QT_TRANSLATE_NOOP("MainWindow", "награды"), {},
                          nullptr, true);
    buildVolumeMenu();

    Mstatistic = menu("Mstatistic", QT_TRANSLATE_NOOP("MainWindow", "статистика"));
    N8 = addItem(Mstatistic, "N8", QT_TRANSLATE_NOOP("MainWindow", "окно статистики"),
                 QKS(Qt::CTRL | Qt::Key_S), &TForm1::N8Click);
    N10 = addItem(Mstatistic, "N10", QT_TRANSLATE_NOOP("MainWindow", "браузер анализа"),
                  QKS(Qt::CTRL | Qt::ALT | Qt::Key_S), &TForm1::N10Click);
    NReplay =
        addItem(Mstatistic, "NReplay", QT_TRANSLATE_NOOP("MainWindow", "повтор последней игры"),
                QKS(Qt::CTRL | Qt::Key_R), &TForm1::NReplayClick);
    AutoPreLoadOnStart =
        addItem(Mstatistic, "AutoPreLoadOnStart",
                QT_TRANSLATE_NOOP("MainWindow", "автозагрузка при старте"), {}, nullptr, true);

    Mhelp = menu("Mhelp", QT_TRANSLATE_NOOP("MainWindow", "?"));
    N4 = addItem(Mhelp, "N4", QT_TRANSLATE_NOOP("MainWindow", "о нас"), QKS(Qt::Key_F1),
                 &TForm1::N4Click);
    N1 = addItem(Mhelp, "N1", QT_TRANSLATE_NOOP("MainWindow", "лог изменений"),
                 QKS(Qt::CTRL | Qt::Key_H), &TForm1::N1Click);
    NFigures = addItem(Mhelp, "NFigures", QT_TRANSLATE_NOOP("MainWindow", "что значат цифры"), {},
                       &TForm1::NFiguresClick);
    NLatency = addItem(Mhelp, "NLatency", QT_TRANSLATE_NOOP("MainWindow", "Тест задержки..."), {},
                       &TForm1::NLatencyClick);
}

void TForm1::buildLanguageMenu() {
    // Named in both languages and each language in itself, so a player who reads only one of
    // them finds the way to it.
    MLanguage = Mview->addMenu(QStringLiteral("Язык / Language"));
    MLanguage->setObjectName(QStringLiteral("MLanguage"));
    auto* choices = new QActionGroup(this);
    auto choice = [this, choices](const char* name, const QString& caption, Language language) {
        auto* action = MLanguage->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(currentLanguage() == language);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] {
            platform::runHandler([this, language] { chooseLanguage(language); });
        });
        return action;
    };
    LanguageRussian = choice("LanguageRussian", QStringLiteral("Русский"), Language::Russian);
    LanguageEnglish = choice("LanguageEnglish", QStringLiteral("English"), Language::English);
}

void TForm1::chooseLanguage(Language language) {
    if (language != currentLanguage()) applyLanguage(language);
    settings_.language = languageCode(language);
    storeLanguage(services_.storeFile, language);
}

void TForm1::retranslated() {
    LanguageRussian->setChecked(currentLanguage() == Language::Russian);
    LanguageEnglish->setChecked(currentLanguage() == Language::English);
    // Never shown yet, it gets the notes in this language when it is.
    if (!MemoChangeLog->document()->isEmpty()) MemoChangeLog->setPlainText(changeLogText());
    showDailyGoalTexts();
    showVolumeTexts();
    updateAccountLine();
    if (LProgress->isVisibleTo(field_)) showProgress();
    if (FStatistic && FStatistic->LNote && !FStatistic->LNote->text().isEmpty())
        FStatistic->showNote(notKeptStatistics());
}

void TForm1::layoutClient() {
    const int menuHeight = MainMenu1->isHidden() ? 0 : kMenuBarHeight;
    MainMenu1->setGeometry(0, 0, width(), kMenuBarHeight);
    field_->setGeometry(0, menuHeight, kFieldWidth, kFieldHeight);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    layoutClient();
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::Show && windowIcon().isNull()) {
        // Decoding the icon (and the first picture's image plugins) would hold the window's
        // first appearance; it follows in the next pass of the loop, the window already up.
        QTimer::singleShot(
            0, this, [this] { setWindowIcon(platform::loadPicture(QStringLiteral("icon.png"))); });
    }
    if (event->type() == QEvent::WindowActivate && FirstActivation) {
        // Shown after the activation has been delivered, not inside it.
        QTimer::singleShot(0, this, [this] { platform::runHandler([this] { FormActivate(); }); });
    }
    return platform::Form::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    platform::Form::closeEvent(event);
    emit programEnd();
}

void TForm1::FormActivate() {
    if (!FirstActivation || FLicensing->isModalShowing()) return;
    FLicensing->centreOver(*this);
    FLicensing->showModal();
    FirstActivation = false;
    if (OfferAccountAtStart) offerFirstAccount(*this);
}

void TForm1::FormClick() {
    game_->recordMiss(field_->lastPress());
}

void TForm1::N6Click() {
    close();
}

void TForm1::N8Click() {
    // Over the main window it would cover the game: it stands beside it, where there is room.
    if (gameUnderway())
        toggleBeside(*FStatistic, *this);
    else
        toggleInFront(*FStatistic, *this);
}

void TForm1::ProFileManegerClick() {
    toggleInFront(*FBrowserAnalize, *this);
}

void TForm1::N10Click() {
    toggleInFront(*FBrowserAnalize, *this);
}

void TForm1::closeModalInformation(const QAction* command) {
    // A command given on the About window or the credits splash closes it first, as its own
    // click does, so that what the command shows is not left behind a modal window. F1 on the
    // About window leaves it as it is.
    auto* modal = qobject_cast<platform::Form*>(QApplication::activeModalWidget());
    if (!modal || modal == this || (modal == FAboutMe && command == N4)) return;
    modal->dismiss();
}

void TForm1::N4Click() {
    if (FAboutMe->isModalShowing()) return;  // it is up already
    FAboutMe->centreOver(*this);
    FAboutMe->showModal();
}

void TForm1::N1Click() {
    MemoChangeLog->setVisible(MemoChangeLog->isHidden());
    comeForward();
}

void TForm1::NFiguresClick() {
    showFigureMeanings(*this, actions());
}

void TForm1::NLatencyClick() {
    showLatencyTest(*this, services_, actions());
}

void TForm1::appendStartTimeLine(const QString& line) {
    FStatistic->appendStartLine(line);
}

void TForm1::setScoreCaption(const QString& caption) {
    Label2->setText(caption);
    Label2->adjustSize();
}

void TForm1::setStartPictureVisible(bool visible) {
    Bstart->setVisible(visible);
    // The start picture goes when a game starts and comes back when it ends.
    LProgress->setVisible(!visible);
    if (visible)
        ProgressTimer->setEnabled(false);
    else
        showProgress();
    updateNotKept();
}

void TForm1::waveEntered() {
    showProgress();
}

void TForm1::showProgress() {
    const game::GameProgress p = game_->progress();
    LProgress->setText(progressText(p.wave, game::kWaveCount, p.msecsLeft));
    // The next showing is when the seconds count down; a new wave shows at once.
    ProgressTimer->setEnabled(false);
    if (const qint64 next = msecsUntilProgressTextChanges(p.msecsLeft)) {
        ProgressTimer->setInterval(quint32(next));
        ProgressTimer->setEnabled(true);
    }
}

void TForm1::updateNotKept() {
    const bool kept = FBrowserAnalize && FBrowserAnalize->hasCurrentAccount();
    LNotKept->setVisible(!kept && Bstart->isVisibleTo(field_));
    updateAccountLine();
}

bool TForm1::soundCapturedOn() const {
    return settings_.soundCaptured;
}

bool TForm1::soundMissOn() const {
    return settings_.soundMiss;
}

bool TForm1::soundRewardOn() const {
    return settings_.soundReward;
}
