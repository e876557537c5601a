/*
 * Puts a kept game on screen with its field, timeline, figures and controls. The buttons, the
 * playback keys and the strip draw nothing themselves: they call the playback, whose frame
 * callback runs showAt, which hands the moment to the strip, the field and the labels. The widgets
 * are built late by makeInsides, so code that can run earlier must check for them. showGame builds
 * them, replaces the replay and only then loads its length into the playback.
 */
#include "replay/ui/ReplayWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "game/Field.h"
#include "platform/ErrorBox.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"
#include "replay/EventFigures.h"
#include "replay/ui/ReplayField.h"
#include "replay/ui/ReplayTimeline.h"

namespace {

constexpr int kSide = 200;  // the panel of figures right of the field
constexpr int kStripHeight = 56;
constexpr int kControlsHeight = 28;

QString replayText(const char* source) {
    return QCoreApplication::translate("Replay", source);
}

// Cuts to tenths without rounding: 83456 ms gives 1 minute, 83 % 60 = 23 seconds and 834 % 10 = 4
// tenths, so 1:23.4. Minutes are not wrapped into hours.
QString timeText(qint64 ms) {
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000)
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 100 % 10);
}

QString speedText(double speed) {
    return speed < 1 ? QStringLiteral("%1×").arg(speed) : QStringLiteral("%1×").arg(int(speed));
}

// The figures of a record line by field, for the line that names those that differ.
const char* fieldName(int field) {
    // The order follows the field numbers, and the list needs at least kShownFigures entries. The
    // fields from kShownFigures up share the histogram's name. The texts come back untranslated,
    // for replayText.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Replay", "точность"),
        QT_TRANSLATE_NOOP("Replay", "захвачено"),
        QT_TRANSLATE_NOOP("Replay", "реакция"),
        QT_TRANSLATE_NOOP("Replay", "абсолютная реакция"),
        QT_TRANSLATE_NOOP("Replay", "Total Point"),
        QT_TRANSLATE_NOOP("Replay", "динамика действий"),
        QT_TRANSLATE_NOOP("Replay", "динамика захвата"),
        QT_TRANSLATE_NOOP("Replay", "динамика реакции"),
    };
    return field < replay::kShownFigures ? names[field]
                                         : QT_TRANSLATE_NOOP("Replay", "гистограмма действий");
}

}  // namespace

// The member order matters: frameTimer_ is declared before playback_, so it exists when the
// playback is made from it and is destroyed after it. Only the window itself is set up here; the
// field, strip and controls wait for makeInsides.
ReplayWindow::ReplayWindow(platform::Clock& clock, platform::TimerFactory& timers)
    : frameTimer_(timers.createTimer()),
      playback_(std::make_unique<replay::Playback>(clock, *frameTimer_)),
      insides_(new platform::LazyInsides(this, [this] { makeInsides(); })) {
    setObjectName(QStringLiteral("FReplay"));
    platform::bindText(this, "Replay", QT_TRANSLATE_NOOP("Replay", "Повтор"),
                       platform::TextRole::Title);
    platform::setColours(this, platform::kLime, Qt::black);
    setFont(platform::pixelFont(11));
    const int w = game::kFieldWidth + kSide,
              h = game::kFieldHeight + kStripHeight + kControlsHeight;
    setClientSize(w, h);
    setFixedSize(w, h);
    setFocusPolicy(Qt::StrongFocus);
}

ReplayWindow::~ReplayWindow() {
    // The callback captures this, so it is taken away before the members it uses start to be
    // destroyed.
    playback_->setOnFrame({});
}

void ReplayWindow::makeInsides() {
    const int w = game::kFieldWidth + kSide;
    Field = new ReplayField(this);
    Field->move(0, 0);
    platform::addSavePictureMenu(Field, QStringLiteral("Replay"));
    Timeline = new ReplayTimeline(this);
    Timeline->setGeometry(0, game::kFieldHeight, w, kStripHeight);
    connect(Timeline, &ReplayTimeline::seekRequested, this,
            [this](qint64 ms) { playback_->seek(ms); });

    auto label = [this](const char* name, QRect place, const QColor& colour) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        platform::setColours(l, colour);
        return l;
    };
    const int x = game::kFieldWidth + 8;
    LTitle = label("LTitle", {x, 8, kSide - 16, 16}, platform::kAqua);
    LWave = label("LWave", {x, 30, kSide - 16, 16}, platform::kLime);
    LFigures = label("LFigures", {x, 56, 128, 100}, platform::kLime);
    LFigures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The captions, 128 wide, and the values, 64 wide, start 8 into the panel: 8 + 128 + 64 fills
    // its 200.
    LValues = label("LValues", {x + 128, 56, kSide - 136, 100}, platform::kAqua);
    LValues->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LDiffer = label("LDiffer", {x, 170, kSide - 16, 120}, QColor(0xE0, 0xB0, 0x40));
    LDiffer->setWordWrap(true);
    LDiffer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* marks = label("LMarks", {x, 300, kSide - 16, 16}, platform::kLime);
    platform::bindText(marks, "Replay", QT_TRANSLATE_NOOP("Replay", "Отметка нажатия, мс:"));
    SEMarks = new QSpinBox(this);
    SEMarks->setObjectName(QStringLiteral("SEMarks"));
    SEMarks->setGeometry(x, 318, 80, 20);
    SEMarks->setRange(int(replay::kShortestMarkMsecs), int(replay::kLongestMarkMsecs));
    SEMarks->setSingleStep(100);
    SEMarks->setValue(int(replay::kDefaultMarkMsecs));
    SEMarks->setFocusPolicy(Qt::ClickFocus);
    // Connected only after the range and value are set: either may emit valueChanged, and showAt
    // would then write to labels and buttons not made yet. Afterwards a change redraws the current
    // moment, even while paused.
    connect(SEMarks, &QSpinBox::valueChanged, this, [this] { showAt(playback_->position()); });
    auto* keys = label("LKeys", {x, 350, kSide - 16, 160}, QColor(0x90, 0x90, 0x90));
    keys->setWordWrap(true);
    keys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::bindText(keys, "Replay",
                       QT_TRANSLATE_NOOP("Replay",
                                         "Пробел — играть и пауза\n[ ] — скорость\n← → — 1 с, "
                                         "с Shift 5 с\n, . — предыдущее и следующее нажатие\n"
                                         "Home End — начало и конец\nЩелчок по полосе — туда"));

    const int y = game::kFieldHeight + kStripHeight + 3;
    int bx = 4;
    // Places each button at bx and moves bx on by its width and a gap of 4, so the order of the
    // calls is the order on screen: 32 wide at 4 puts the next at 40.
    auto button = [&](const char* name, const QString& text, int width, auto action) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(bx, y, width, kControlsHeight - 6);
        // A focused button would take Space for itself as a click, and the window's own handler
        // would miss it.
        b->setFocusPolicy(Qt::NoFocus);
        bx += width + 4;
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    button("BStart", QStringLiteral("|◀"), 32, [this] { playback_->seek(0); });
    BPrevious = button("BPrevious", QStringLiteral("◀•"), 32, [this] { toPrevious(); });
    BBack5 = button("BBack5", QString(), 44, [this] { playback_->step(-5000); });
    platform::bindText(BBack5, "Replay", QT_TRANSLATE_NOOP("Replay", "−5 с"));
    BBack1 = button("BBack1", QString(), 44, [this] { playback_->step(-1000); });
    platform::bindText(BBack1, "Replay", QT_TRANSLATE_NOOP("Replay", "−1 с"));
    BPlay = button("BPlay", QString(), 72, [this] { playback_->togglePlay(); });
    BForward1 = button("BForward1", QString(), 44, [this] { playback_->step(1000); });
    platform::bindText(BForward1, "Replay", QT_TRANSLATE_NOOP("Replay", "+1 с"));
    BForward5 = button("BForward5", QString(), 44, [this] { playback_->step(5000); });
    platform::bindText(BForward5, "Replay", QT_TRANSLATE_NOOP("Replay", "+5 с"));
    BNext = button("BNext", QStringLiteral("•▶"), 32, [this] { toNext(); });
    button("BEnd", QStringLiteral("▶|"), 32, [this] { playback_->seek(playback_->lengthMs()); });
    bx += 12;
    BSlower = button("BSlower", QStringLiteral("−"), 24, [this] { playback_->slower(); });
    LSpeed = label("LSpeed", {bx, y, 44, kControlsHeight - 6}, platform::kAqua);
    LSpeed->setAlignment(Qt::AlignCenter);
    bx += 48;
    BFaster = button("BFaster", QStringLiteral("+"), 24, [this] { playback_->faster(); });
    // From bx + 8 this width ends at w - 4, the same margin as on the left.
    LTime = label("LTime", {bx + 8, y, w - bx - 12, kControlsHeight - 6}, platform::kAqua);
    LTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Set once all widgets exist, since showAt uses the strip, the field and the labels without
    // checking them.
    playback_->setOnFrame([this](qint64 ms) { showAt(ms); });
    showControls();
}

// The spin box is null until makeInsides has run; until then the default length is returned.
qint64 ReplayWindow::markMsecs() const {
    return SEMarks ? SEMarks->value() : replay::kDefaultMarkMsecs;
}

void ReplayWindow::showGame(game::GameEvents events, const QString& title,
                            std::vector<int> differing) {
    insides_->build();
    // The old game is paused before emplace destroys its replay.
    playback_->pause();
    replay_.emplace(std::move(events));
    differing_ = std::move(differing);
    LTitle->setText(title);
    // The strip keeps a pointer into replay_ and a curve sampled from it, so it has to be told
    // after each emplace even though the address stays the same.
    Timeline->setReplay(&*replay_);
    showDiffer();
    // Loaded last, so that a frame shown from here on finds the new replay, title and strip in
    // place.
    playback_->load(replay_->lengthMs());
}

// Also called by the mark length box with the current position. showControls reads the position
// from the playback rather than from ms, so the two must agree.
void ReplayWindow::showAt(qint64 ms) {
    Timeline->setPosition(ms);
    if (replay_) Field->showFrame(replay_->frameAt(ms, markMsecs()));
    showControls();
}

void ReplayWindow::showControls() {
    const qint64 ms = playback_->position();
    BPlay->setText(playback_->playing() ? replayText(QT_TRANSLATE_NOOP("Replay", "Пауза"))
                                        : replayText(QT_TRANSLATE_NOOP("Replay", "Играть")));
    LSpeed->setText(speedText(playback_->speed()));
    LTime->setText(timeText(ms) + QStringLiteral(" / ") + timeText(playback_->lengthMs()));
    // These captions and the values below are two labels matched line by line, so a row has to be
    // added or moved in both.
    LFigures->setText(replayText(QT_TRANSLATE_NOOP("Replay", "Захваты")) + u'\n' +
                      replayText(QT_TRANSLATE_NOOP("Replay", "Промахи")) + u'\n' +
                      replayText(QT_TRANSLATE_NOOP("Replay", "Точность, %")) + u'\n' +
                      replayText(QT_TRANSLATE_NOOP("Replay", "Захвачено, %")) + u'\n' +
                      replayText(QT_TRANSLATE_NOOP("Replay", "Медиана реакции, мс")) + u'\n' +
                      replayText(QT_TRANSLATE_NOOP("Replay", "Действий за секунду")));
    // With no game the values and the wave are blanked, while the play button, speed, time and
    // captions still get their text.
    if (!replay_) {
        LValues->clear();
        LWave->clear();
        return;
    }
    const replay::PlayheadFigures f = replay_->figuresAt(ms);
    LValues->setText(QStringList{QString::number(f.captures), QString::number(f.misses),
                                 QString::number(f.accuracy.part), QString::number(f.captured.part),
                                 QString::number(f.medianReactionMs),
                                 QString::number(f.actionsLastSecond)}
                         .join(u'\n'));
    const int wave = replay_->waveAt(ms);
    LWave->setText(wave > 0 ? replayText(QT_TRANSLATE_NOOP("Replay", "Волна %1")).arg(wave)
                            : QString());
}

void ReplayWindow::showDiffer() {
    QStringList names;
    for (int field : differing_) {
        const QString name = replayText(fieldName(field));
        // Several fields can share the histogram's name, so it is listed once however many of them
        // differ.
        if (!names.contains(name)) names.append(name);
    }
    LDiffer->setText(
        names.isEmpty()
            ? QString()
            : replayText(
                  QT_TRANSLATE_NOOP(
                      "Replay", "События этой игры дают не те цифры, что её запись в истории: %1."))
                  .arg(names.join(QStringLiteral(", "))));
}

// Rewrites the texts composed in code, which would otherwise keep the old language until the next
// frame or game.
void ReplayWindow::retranslated() {
    if (!insides_->isBuilt()) return;  // made later in the language of the day
    showDiffer();
    showControls();
}

void ReplayWindow::toPrevious() {
    if (!replay_) return;
    // When no earlier press is found the optional is empty and the playhead stays.
    if (auto t = replay_->pressBefore(playback_->position())) playback_->seek(*t);
}

void ReplayWindow::toNext() {
    if (!replay_) return;
    if (auto t = replay_->pressAfter(playback_->position())) playback_->seek(*t);
}

void ReplayWindow::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    platform::runHandler([&] {
        switch (event->key()) {
            case Qt::Key_Space:
                playback_->togglePlay();
                break;
            case Qt::Key_BracketLeft:
                playback_->slower();
                break;
            case Qt::Key_BracketRight:
                playback_->faster();
                break;
            case Qt::Key_Left:
                playback_->step(shift ? -5000 : -1000);
                break;
            case Qt::Key_Right:
                playback_->step(shift ? 5000 : 1000);
                break;
            case Qt::Key_Comma:
                toPrevious();
                break;
            case Qt::Key_Period:
                toNext();
                break;
            case Qt::Key_Home:
                playback_->seek(0);
                break;
            case Qt::Key_End:
                playback_->seek(playback_->lengthMs());
                break;
            case Qt::Key_Escape:
                close();
                break;
            default:
                // Unused keys are ignored so that Qt offers them to the parent widget; the return
                // leaves the lambda before accept.
                event->ignore();
                return;
        }
        event->accept();
    });
}
