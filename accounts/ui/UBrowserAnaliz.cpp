#include "accounts/ui/UBrowserAnaliz.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "accounts/NameRefusal.h"
#include "accounts/RecordDate.h"
#include "accounts/RecordLine.h"
#include "accounts/Sessions.h"
#include "accounts/ui/BrowserHelpText.h"
#include "accounts/ui/RecordsTab.h"
#include "accounts/ui/SessionsTab.h"
#include "platform/ErrorBox.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/Colours.h"
#include "platform/ui/EnterKey.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

TFBrowserAnalize* FBrowserAnalize = nullptr;

namespace {

using platform::kAqua;
using platform::kLime;

using platform::bindTabText;
using platform::bindText;
using platform::Fill;
using platform::FontStyle;
using platform::kStarcraft;  // the display face of the captions
using platform::pixelFont;
using platform::setColours;
using platform::TextRole;
using platform::TextRoles;

// The context of the window's texts for the translators.
constexpr const char* kContext = "Browser";
// How long a chart on the screen waits to take a game's end, well after the statistics window.
constexpr int kHeldChartsMs = 100;

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kRed(0xFF, 0x00, 0x00);
// Black edits in a thin grey frame, so that they show where they are.
QString editStyle(const QColor& text) {
    return QStringLiteral(
               "QLineEdit { background: black; color: %1; border: 1px solid #606060;"
               " padding: 1px 3px; }")
        .arg(text.name());
}

// The same frame for the lists and memos.
QString frameStyle(const char* kind, const QColor& text) {
    return QStringLiteral("%1 { background: black; color: %2; border: 1px solid #606060; }")
        .arg(QString::fromLatin1(kind), text.name());
}

template <typename W>
W* place(W* w, const char* name, int left, int top) {
    w->setObjectName(QString::fromLatin1(name));
    w->move(left, top);
    return w;
}

template <typename W>
W* place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel* caption(QWidget* parent, const char* name, const char* text, int left, int top,
                const QColor& colour, const QFont& font) {
    auto* label = place(new QLabel(parent), name, left, top);
    bindText(label, kContext, text);
    label->setFont(font);
    setColours(label, colour, Qt::black, Fill::Parent, TextRoles::AndButtons);
    return label;  // as wide as its text once the window is first shown (fitTexts)
}

// The first line of the account log, above the lines of what was done.
QString historyHeading() {
    return QCoreApplication::translate("Browser", "History:");
}

}  // namespace

TFBrowserAnalize::TFBrowserAnalize(platform::Clock& clock, const QString& storeFile)
    : ProfileRegistry(std::make_unique<platform::Registry>(storeFile, std::nullopt)),
      clock_(clock) {
    setObjectName(QStringLiteral("FBrowserAnalize"));
    heldCharts_ = new QTimer(this);
    heldCharts_->setSingleShot(true);
    heldCharts_->setInterval(kHeldChartsMs);
    connect(heldCharts_, &QTimer::timeout, this, &TFBrowserAnalize::updateHeldCharts);
    bindText(this, kContext, QT_TRANSLATE_NOOP("Browser", "Browser of analyse"), TextRole::Title);
    setFixedBorderIcons();
    setOuterSize(696, 480);
    setFont(pixelFont(11));
    setColours(this, Qt::white, Qt::black, Fill::Own, TextRoles::AndButtons);

    Label1 = caption(this, "Label1", QT_TRANSLATE_NOOP("Browser", "сurrent account"), 24, 0, kLime,
                     font());
    EditCurName = place(new QLineEdit(this), "EditCurName", 24, 16, 225, 21);
    EditCurName->setReadOnly(true);
    EditCurName->setStyleSheet(editStyle(Qt::white));
    EditCurNameShadow = place(new QLineEdit(this), "EditCurNameShadow", 256, 16, 121, 21);
    EditCurNameShadow->hide();
    Image2 = place(new platform::Picture(this, "Image2", QStringLiteral("browser_corner_a.jpg")),
                   "Image2", width() - 180, 4, 120, 40);
    Image3 = place(new platform::Picture(this, "Image3", QStringLiteral("browser_corner_b.jpg")),
                   "Image3", width() - 60, 4, 60, 40);

    PG = place(new QTabWidget(this), "PG", 0, 48, 688, 398);
    // Dark tabs that keep their captions readable on the black window.
    PG->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: 1px solid #404040; background: black; }"
        "QTabBar::tab { background: #202020; color: silver; border: 1px solid #404040;"
        " border-bottom: none; padding: 3px 7px; margin-right: 1px; }"
        "QTabBar::tab:selected { background: black; color: lime; }"
        "QTabBar::tab:hover { color: white; }"));
    auto* profile = new QWidget;
    auto* data = new QWidget;
    // Their tables and charts are made when they are first chosen.
    sessions_ = new accounts::SessionsTab(nullptr, accounts::TabBuild::Later);
    recordsPage_ = new accounts::RecordsTab(nullptr, accounts::TabBuild::Later);
    auto* help = new QWidget;
    const struct {
        QWidget* page;
        const char* title;
    } tabs[] = {
        {profile, QT_TRANSLATE_NOOP("Browser", "ProFile")},
        {data, QT_TRANSLATE_NOOP("Browser", "Data")},
        {chartTab({3}), QT_TRANSLATE_NOOP("Browser", "APS Per AllTime")},
        {chartTab({1}), QT_TRANSLATE_NOOP("Browser", "Accurace")},
        {chartTab({2}), QT_TRANSLATE_NOOP("Browser", "Capture")},
        {chartTab({4, 5}), QT_TRANSLATE_NOOP("Browser", "Reaction")},
        {chartTab({6}), QT_TRANSLATE_NOOP("Browser", "Total")},
        {chartTab({7}), QT_TRANSLATE_NOOP("Browser", "Dynamic")},
        {sessions_, QT_TRANSLATE_NOOP("Browser", "Сеансы")},
        {recordsPage_, QT_TRANSLATE_NOOP("Browser", "Рекорды")},
        {help, QT_TRANSLATE_NOOP("Browser", "Help")},
    };
    // Titled once all are in: a tab added lays out the titles of those before it.
    for (const auto& tab : tabs) PG->addTab(tab.page, QString());
    for (const auto& tab : tabs) bindTabText(PG, PG->indexOf(tab.page), kContext, tab.title);
    PG->setCurrentIndex(0);
    // Filled once in: the first tab added is made current, which polishes all that it holds
    // then, in the tabs' style sheet; what is added later is polished as the browser is shown.
    buildProfileTab(profile);
    buildDataTab(data);
    buildHelpTab(help);
    // The "Sessions" and "Рекорды" tabs catch up with the games added while another tab was
    // shown.
    connect(PG, &QTabWidget::currentChanged, this, &TFBrowserAnalize::showChosenTab);

    accounts::AccountView& view = *this;
    commands_ =
        std::make_unique<accounts::AccountCommands>(view, history_, clock_, *ProfileRegistry);
    buildExport();
}

TFBrowserAnalize::~TFBrowserAnalize() = default;

void TFBrowserAnalize::buildProfileTab(QWidget* tab) {
    tab->setObjectName(QStringLiteral("TabProFile"));
    setColours(tab, Qt::white, Qt::black, Fill::Own, TextRoles::AndButtons);
    Label6 = caption(tab, "Label6", QT_TRANSLATE_NOOP("Browser", "Profile manager"), 192, 16, kLime,
                     pixelFont(19, FontStyle::Italic, kStarcraft));
    LBprofile = place(new QListWidget(tab), "LBprofile", 16, 40, 225, 297);
    setColours(LBprofile, kLime, Qt::black, Fill::Parent, TextRoles::AndButtons);
    LBprofile->setStyleSheet(frameStyle("QListWidget", kLime));
    LBprofile->setSelectionMode(QAbstractItemView::SingleSelection);
    EditNewName = place(new QLineEdit(tab), "EditNewName", 16, 344, 225, 21);
    EditNewName->setStyleSheet(editStyle(kAqua));
    // The field's label stands in it while it is empty: the list above leaves no room for one.
    bindText(EditNewName, kContext, QT_TRANSLATE_NOOP("Browser", "имя нового аккаунта"),
             TextRole::Placeholder);
    Image1 =
        place(new platform::Picture(tab, "Image1", QStringLiteral("browser_profile.jpg"), true),
              "Image1", 256, 40, 105, 161);
    Label3 = caption(tab, "Label3", QT_TRANSLATE_NOOP("Browser", "status:"), 272, 216, kLime,
                     pixelFont(12, FontStyle::Plain, kStarcraft));
    Label2 = place(new QLabel(tab), "Label2", 254, 232, 107, 20);
    Label2->setFont(pixelFont(16, FontStyle::Bold));
    setColours(Label2, kRed, Qt::black, Fill::Parent, TextRoles::AndButtons);
    Label2->setFixedSize(107, 20);

    const QFont buttonFont = pixelFont(12, FontStyle::BoldItalic, kStarcraft);
    const char* selectHint =
        QT_TRANSLATE_NOOP("Browser", "Select account from left list and push this");
    auto button = [&](const char* name, const char* text, int left, int top, const char* hint) {
        auto* label = place(new platform::ClickLabel(QString(), tab), name, left, top);
        bindText(label, kContext, text);
        label->setCursor(Qt::PointingHandCursor);
        label->setFont(buttonFont);
        setColours(label, kSilver, Qt::black, Fill::Parent, TextRoles::AndButtons);
        bindText(label, kContext, hint, TextRole::ToolTip);
        return label;
    };
    LabelSelect =
        button("LabelSelect", QT_TRANSLATE_NOOP("Browser", "[ select ]"), 248, 296, selectHint);
    LabelDelete =
        button("LabelDelete", QT_TRANSLATE_NOOP("Browser", "[ delete ]"), 248, 320, selectHint);
    LabelAdd = button(
        "LabelAdd", QT_TRANSLATE_NOOP("Browser", "[ add ]"), 264, 344,
        QT_TRANSLATE_NOOP("Browser", "Write some new account at left-bottom  field and push this"));
    LabelSelect->setOnClick([this] { LabelSelectClick(); });
    LabelDelete->setOnClick([this] { LabelDeleteClick(); });
    LabelAdd->setOnClick([this] { LabelAddClick(); });

    // Between the status word and the buttons, in the status word's red.
    LAddRefusal = place(new QLabel(tab), "LAddRefusal", 248, 256, 124, 38);
    LAddRefusal->setFont(pixelFont(10));
    LAddRefusal->setWordWrap(true);
    LAddRefusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(LAddRefusal, kRed, Qt::black, Fill::Parent, TextRoles::AndButtons);

    MemoHistory = place(new QPlainTextEdit(tab), "MemoHistory", 376, 40, 297, 329);
    setColours(MemoHistory, kLime, Qt::black, Fill::Parent, TextRoles::AndButtons);
    MemoHistory->setStyleSheet(frameStyle("QPlainTextEdit", kLime));
    MemoHistory->setReadOnly(true);
    MemoHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoHistory->setPlainText(historyHeading());
    MemoNewAcc = place(new QPlainTextEdit(tab), "MemoNewAcc", 376, 40, 97, 41);
    MemoNewAcc->hide();
}

void TFBrowserAnalize::buildDataTab(QWidget* tab) {
    tab->setObjectName(QStringLiteral("TabData"));
    setColours(tab, Qt::white, Qt::black, Fill::Own, TextRoles::AndButtons);
    LB_BrowData = place(new QListView(tab), "LB_BrowData", 8, 8, 505, 353);
    setColours(LB_BrowData, kSilver, Qt::black, Fill::Parent, TextRoles::AndButtons);
    LB_BrowData->setStyleSheet(frameStyle("QListView", kSilver));
    // A pixel smaller than the window's text, so that a record line with its date and time is
    // read whole at the list's width.
    LB_BrowData->setFont(pixelFont(10));
    // Every line has one height, so a history of any length shows at once.
    LB_BrowData->setUniformItemSizes(true);
    LB_BrowData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LB_BrowData->setModel(&history_);
    Image4 = place(new platform::Picture(tab, "Image4", QStringLiteral("browser_data.jpg"), true),
                   "Image4", 517, 8, 160, 353);
    // A game of the list is replayed by a double-click or by the button beside the list.
    BReplay = place(new QPushButton(tab), "BReplay", 525, 331, 144, 24);
    bindText(BReplay, kContext, QT_TRANSLATE_NOOP("Browser", "Повтор игры"));
    BReplay->raise();
    connect(BReplay, &QPushButton::clicked, this,
            [this] { replayRow(LB_BrowData->currentIndex().row()); });
    connect(LB_BrowData, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { replayRow(index.row()); });
    // Its statistics by the button above, or by Enter in the list.
    BGameStatistics = place(new QPushButton(tab), "BGameStatistics", 525, 301, 144, 24);
    bindText(BGameStatistics, kContext, QT_TRANSLATE_NOOP("Browser", "Статистика игры"));
    BGameStatistics->raise();
    const auto statisticsOfChosen = [this] {
        const int row = LB_BrowData->currentIndex().row();
        if (row >= 1) emit gameStatisticsRequested(row);  // not the creation line
    };
    connect(BGameStatistics, &QPushButton::clicked, this, statisticsOfChosen);
    new platform::EnterKey(LB_BrowData, statisticsOfChosen);
}

qsizetype TFBrowserAnalize::detailIndexOfRow(int row) const {
    const std::vector<accounts::GameSummary>& games = details().summaries();
    auto it =
        std::lower_bound(games.begin(), games.end(), qsizetype(row),
                         [](const accounts::GameSummary& g, qsizetype r) { return g.game < r; });
    return it != games.end() && it->game == row && it->detailed ? it - games.begin() : -1;
}

QString TFBrowserAnalize::noDetailsLine() {
    return QCoreApplication::translate(
        "Browser", "Эта игра сыграна до того, как стали сохраняться её клики: её повтора нет.");
}

void TFBrowserAnalize::replayRow(int row) {
    if (row < 1) return;  // the creation line, or nothing chosen
    platform::runHandler([&] {
        const qsizetype i = detailIndexOfRow(row);
        if (i < 0)
            appendLog(noDetailsLine());
        else
            emit replayRequested(i);
    });
}

QWidget* TFBrowserAnalize::chartTab(std::initializer_list<int> charts) {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabChart%1").arg(*charts.begin()));
    // Its charts are placed when they are first needed (placeCharts). A chart fills its tab;
    // "Reaction" holds two, one above the other, half the tab each.
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int number : charts) chartPages_.emplace_back(number, tab);
    return tab;
}

void TFBrowserAnalize::buildHelpTab(QWidget* tab) {
    tab->setObjectName(QStringLiteral("TabHelp"));
    Memo2 = new QPlainTextEdit(tab);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo2);
    Memo2->setFont(pixelFont(13));
    setColours(Memo2, kAqua, Qt::black, Fill::Parent, TextRoles::AndButtons);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo2->setPlainText(accounts::browserHelpText());
}

void TFBrowserAnalize::fitTexts() {
    // Captions and buttons are as wide as their texts.
    for (QLabel* label :
         std::initializer_list<QLabel*>{Label1, Label6, Label3, LabelSelect, LabelDelete, LabelAdd})
        label->adjustSize();
    placeExport();
    textsFitted_ = true;
}

void TFBrowserAnalize::retranslated() {
    fitTexts();
    // The log keeps its lines; only its heading is in the new language.
    QTextCursor heading(MemoHistory->document()->firstBlock());
    heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    heading.insertText(historyHeading());
    Memo2->setPlainText(accounts::browserHelpText());
}

void TFBrowserAnalize::FormCreate(bool autoPreLoadOnStart) {
    commands_->startUpLoad(autoPreLoadOnStart);
}

void TFBrowserAnalize::FormDestroy() {
    commands_->exitSave();
}

void TFBrowserAnalize::LabelSelectClick() {
    commands_->select();
}

void TFBrowserAnalize::LabelDeleteClick() {
    commands_->remove();
}

void TFBrowserAnalize::LabelAddClick() {
    const QString name = EditNewName->text();
    const QString why =
        accountNames().contains(name) ? accounts::nameTakenRefusal() : accounts::nameRefusal(name);
    LAddRefusal->setText(why);
    commands_->add();
}

QString TFBrowserAnalize::makeAccount(const QString& name) {
    if (const QString why = accounts::nameRefusal(name); !why.isEmpty()) return why;
    if (!accountNames().contains(name)) {
        EditNewName->setText(name);
        LabelAddClick();
        if (!accountNames().contains(name)) return Label2->text();
    }
    if (currentName() == name) return {};
    LBprofile->setCurrentRow(int(accountNames().indexOf(name)));
    LabelSelectClick();
    // A history that failed its check is not made current; the status word says so.
    return currentName() == name ? QString() : Label2->text();
}

QString TFBrowserAnalize::keepUnkeptGame(const QString& name) {
    if (!unkeptGame_) return {};
    // Read before the account's load empties the lists.
    const qsizetype row = history_.size() - 1;
    const QString line = history_.line(row);
    const std::vector<accounts::GameSummary>& detailed = details().summaries();
    std::optional<accounts::GameDetail> detail;
    if (!detailed.empty() && detailed.back().game == row)
        detail = commands_->detailedGame(details().size() - 1);
    if (const QString why = makeAccount(name); !why.isEmpty()) return why;
    commands_->appendKeptGame(line, std::move(detail));
    // As at a game's end: a failed write is shown, and the game stays for the next save.
    platform::runHandler([this] { commands_->saveFinishedGame(); });
    takeFinishedGame();
    return {};
}

void TFBrowserAnalize::FillCharts() {
    // Asked for by name: every chart drawn anew at once, not only the games they lack.
    chartsRestart_.set();
    fillCharts(commands_->records());
    updateCharts();
}

void TFBrowserAnalize::AppendGameRecord(const evaluation::GameFigures& figures,
                                        const game::GameEvents& events) {
    commands_->appendGameRecord(accounts::recordFields(figures), events);
    // The game is on disk before anything else happens. A failed write is shown here, so the
    // evaluation goes on, and the next save tries again with every game.
    platform::runHandler([this] { commands_->saveFinishedGame(); });
    takeFinishedGame();
}

void TFBrowserAnalize::takeFinishedGame() {
    lastBestNews_.clear();
    unkeptGame_ = !hasCurrentAccount() && history_.size() > 0;
    emit unkeptGameChanged();
    // A game played while no account is current is not kept and counts for nothing.
    if (!hasCurrentAccount() || history_.size() <= 1) return;
    const qsizetype row = history_.size() - 1;
    const std::vector<accounts::GameSummary>& detailed = details().summaries();
    accounts::GameSummary game;
    if (!detailed.empty() && detailed.back().game == row) {
        game = detailed.back();
    } else {
        // Its record line was written by this clock a moment ago.
        const QDateTime end = clock_.localNow();
        game.game = row;
        game.detailed = false;
        game.startWallMs = game.endWallMs = accounts::wallMsecsOf(end);
        const accounts::Fields& fields = history_.records()[size_t(row)].field;
        std::copy(fields.begin(), fields.end(), game.fields.begin());
    }
    lastBestNews_ = records_.add(game);
    showRecords();
}

void TFBrowserAnalize::setDailyGoal(qint32 goal) {
    dailyGoal_ = std::max(0, goal);
    showRecords();
}

void TFBrowserAnalize::showRecords() {
    // Off the screen the tab waits until it is shown or asked for.
    recordsStale_ = true;
    if (recordsOnScreen()) recordsTab();
    emit recordsChanged();
}

accounts::RecordsTab* TFBrowserAnalize::recordsTab() {
    if (!recordsPage_->isBuilt()) {
        recordsPage_->build();
        platform::addSavePictureMenus(this);  // its chart saves its picture as the others do
    }
    if (std::exchange(recordsStale_, false))
        recordsPage_->showRecords(currentRecords(), accounts::dayOf(clock_.localNow().date()),
                                  dailyGoal_);
    return recordsPage_;
}

bool TFBrowserAnalize::recordsOnScreen() const {
    return isVisible() && PG->currentWidget() == recordsPage_;
}

accounts::SessionsTab* TFBrowserAnalize::sessionsTab() {
    if (!sessions_->isBuilt()) {
        // It has shown nothing yet: it shows the games of now, as it would on the screen.
        if (sessionsFollow_)
            showSessions();
        else
            sessions_->build();
        sessionsStale_ = false;
        platform::addSavePictureMenus(this);
    }
    return sessions_;
}

void TFBrowserAnalize::showChosenTab() {
    if (PG->currentWidget() == sessions_) {
        sessionsTab();
        if (sessionsOnScreen() && std::exchange(sessionsStale_, false)) showSessions();
    } else if (PG->currentWidget() == recordsPage_) {
        recordsTab();
    } else if (isVisible()) {
        updateChartsOnScreen(false);
    }
}

QString TFBrowserAnalize::currentName() const {
    return EditCurName->text();
}

void TFBrowserAnalize::setCurrentName(const QString& name) {
    EditCurName->setText(name);
    enableExport(!name.isEmpty());
    // A game played without an account is kept now or never: a load empties the lists.
    if (std::exchange(unkeptGame_, false)) emit unkeptGameChanged();
    // Built once as the account loads, from its kept games; after that game by game.
    lastBestNews_.clear();
    if (name.isEmpty())
        records_.clear();
    else
        records_.load(history_, details().summaries());
    showRecords();
    emit currentAccountChanged(name);
}

void TFBrowserAnalize::setShadowName(const QString& name) {
    EditCurNameShadow->setText(name);
}

void TFBrowserAnalize::setStatus(const QString& word) {
    // Red is kept for what failed or was refused; a step done reads in green.
    using accounts::StatusTone;
    const StatusTone tone = accounts::statusTone(word);
    setColours(Label2,
               tone == StatusTone::Success    ? kLime
               : tone == StatusTone::Progress ? kSilver
                                              : kRed,
               Qt::black, Fill::Parent, TextRoles::AndButtons);
    Label2->setText(word);
}

void TFBrowserAnalize::appendLog(const QString& line) {
    MemoHistory->appendPlainText(line);
}

QStringList TFBrowserAnalize::accountNames() const {
    QStringList names;
    names.reserve(LBprofile->count());
    for (int i = 0; i < LBprofile->count(); ++i) names.append(LBprofile->item(i)->text());
    return names;
}

void TFBrowserAnalize::setAccountNames(const QStringList& names) {
    LBprofile->clear();
    LBprofile->addItems(names);
}

void TFBrowserAnalize::appendAccountName(const QString& name) {
    LBprofile->addItem(name);
}

void TFBrowserAnalize::removeAccountName(int row) {
    delete LBprofile->takeItem(row);
    LBprofile->clearSelection();
}

int TFBrowserAnalize::selectedAccount() const {
    const QList<QListWidgetItem*> selected = LBprofile->selectedItems();
    return selected.isEmpty() ? -1 : LBprofile->row(selected.first());
}

QString TFBrowserAnalize::newName() const {
    return EditNewName->text();
}

void TFBrowserAnalize::setNewName(const QString& name) {
    EditNewName->setText(name);
}

void TFBrowserAnalize::setNewAccountLines(const QStringList& lines) {
    MemoNewAcc->setPlainText(lines.join(u'\n'));
}

void TFBrowserAnalize::fillCharts(const accounts::RecordList& records) {
    // The account commands chart the history list's own records, which the charts read when
    // they are next shown.
    Q_ASSERT(&records == &history_.records());
    chartsFilled_ = true;
    chartsChanged();
    // A load shows its sessions at once; a game added to them while they are not on the
    // screen (the window hidden or another tab shown) waits until they are: at 100,000 games
    // they take about 90 ms to make. A tab not made yet waits for any of them.
    sessionsStale_ = !sessions_->isBuilt() || (sessionsFollow_ && !sessionsOnScreen());
    if (!sessionsStale_) showSessions();
    sessionsFollow_ = true;
}

void TFBrowserAnalize::showSessions() {
    // Every game of the history, those without details from their record lines.
    sessions_->showGames(accounts::sessionGames(history_, details().summaries()),
                         [this](qsizetype row) {
                             const auto texts = accounts::recordLineTexts(history_.line(row));
                             return texts ? texts->time : QString();
                         });
}

bool TFBrowserAnalize::sessionsOnScreen() const {
    return isVisible() && PG->currentWidget() == sessions_;
}

void TFBrowserAnalize::clearCharts() {
    chartsFilled_ = false;
    chartsRestart_.set();
    chartsChanged();
    if (sessions_->isBuilt()) sessions_->showGames({});
    sessionsStale_ = sessionsFollow_ = false;
}

void TFBrowserAnalize::chartsChanged() {
    chartsStale_.set();
    if (isVisible()) updateChartsOnScreen(true);
}

void TFBrowserAnalize::placeCharts() {
    if (charts_.isBuilt()) return;
    for (const auto& [number, page] : chartPages_) {
        QChartView* view = charts_.chart(number);
        static_cast<QVBoxLayout*>(page->layout())->addWidget(view, 1);
        if (page->isVisible()) view->show();
    }
    platform::addSavePictureMenus(this);  // as the export gave the other charts theirs
}

void TFBrowserAnalize::updateChart(int number, bool onScreen) {
    placeCharts();
    const size_t c = size_t(number - 1);
    if (!chartsStale_[c]) return;
    if (!chartsFilled_)
        charts_.clear(number);
    else if (chartsRestart_[c])
        charts_.fill(history_.records(), number);
    else if (onScreen)
        charts_.extendOnScreen(history_.records(), number);
    else
        charts_.extend(history_.records(), number);
    chartsStale_.reset(c);
    chartsRestart_.reset(c);
}

void TFBrowserAnalize::updateCharts() {
    for (int number = 1; number <= accounts::kChartCount; ++number) updateChart(number);
}

void TFBrowserAnalize::updateChartsOnScreen(bool later) {
    if (later) {
        // Taking a game costs a chart of thousands of points more than the rest of a game's
        // end: the statistics window, which answers the player, comes first.
        if (!heldCharts_->isActive()) heldCharts_->start();
        return;
    }
    for (const auto& [number, page] : chartPages_)
        if (page == PG->currentWidget()) updateChart(number);
}

void TFBrowserAnalize::updateHeldCharts() {
    // Hidden meanwhile, or on another tab, they wait to be shown.
    if (!isVisible()) return;
    for (const auto& [number, page] : chartPages_)
        if (page == PG->currentWidget()) updateChart(number, true);
}

void TFBrowserAnalize::showEvent(QShowEvent* event) {
    // Made at the first show; those on the screen are brought up to date before the first
    // paint, the others when their tab is chosen.
    placeCharts();
    // Measuring the captions loads their fonts, which a browser never shown does not need.
    if (!textsFitted_) fitTexts();
    showChosenTab();
    platform::Form::showEvent(event);
}
