/*
 * Measures how long a mouse press sent by the program takes to change pixels on the screen, for a
 * square drawn as the game draws its field and for a plain widget beside it. startRun sets a
 * TrialRun going over a probe; its signals come back to showProgress and then to one of three
 * endings, which all pass through endRun. A finished run fills result_ and the two sample lists,
 * from which showResult makes the table, the histogram and the sentences. The status is kept as a
 * function rather than a string, so that a language change can build it again.
 */
#include "app/LatencyTest.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <thread>

#include "app/FieldControls.h"
#include "app/MenuEverywhere.h"
#include "latency/x11/XTestProbe.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FigureTable.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

using latency::Subject;
using platform::bindText;
using platform::kAqua;
using platform::kLime;

// The texts of the latency test, in one translation context for the window and the command line.
class LatencyTest {
    Q_DECLARE_TR_FUNCTIONS(LatencyTest)
};

namespace {

// Has to be spelled like the class above and like the context in each QT_TRANSLATE_NOOP, or the
// bound texts find no translation.
const char* const kContext = "LatencyTest";
constexpr int kSquare = 56;  // a target's full size on the field
constexpr int kWidth = 640;  // the field's width
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kRed(0xFF, 0x40, 0x40);
const QColor kOrbBlue(0x20, 0x50, 0xE0);  // the bare widget's colour, near the orb's

QString ms1(double value) {
    return QString::number(value, 'f', 1);
}

QString ms2(double value) {
    return QString::number(value, 'f', 2);
}

// Where latency::ratio gives no value, a dash stands in the cell instead of a number.
QString ratioText(double a, double b) {
    const std::optional<double> r = latency::ratio(a, b);
    return r ? QStringLiteral("%1×").arg(QString::number(*r, 'f', 2)) : QStringLiteral("—");
}

// A wrapped label's height depends on its width, which is why the window measures itself again in
// fitHeight after its texts change.
QLabel* textLabel(QWidget* parent, const char* name, const QColor& colour, bool wrap = true) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(wrap);
    platform::setColours(label, colour, Qt::black, platform::Fill::Parent);
    return label;
}

// The caption is the untranslated source text, marked by the caller with QT_TRANSLATE_NOOP; it is
// looked up under kContext.
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    bindText(b, kContext, caption);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: black; color: silver; border: 1px solid #404040;"
                       " padding: 3px 12px; }"
                       "QPushButton:hover { color: white; }"
                       "QPushButton:focus { border-color: #1f9f1f; }"
                       "QPushButton:disabled { color: #505050; }"));
    return b;
}

}  // namespace

// Zinkat's field as the game draws it: the black field with one target over the whole square,
// which a press captures (hides) as a press on a target in a game does.
class FieldSubject : public PlayingField {
public:
    explicit FieldSubject(QWidget* parent) : PlayingField(parent) {
        setObjectName(QStringLiteral("FieldSquare"));
        setFixedSize(kSquare, kSquare);
        target_ = new TargetPicture(this, QStringLiteral("Panel1"));
        drawAsGround(target_);
        target_->setSpriteBounds(0, 0, kSquare, kSquare);
        // Hiding the target uncovers the black field, and that is the change of pixels a trial
        // waits for. The target stays hidden until rearm shows it again.
        target_->setOnClick([this] { target_->setSpriteVisible(false); });
    }
    void rearm() { target_->setSpriteVisible(true); }
    void setPaintDelay(std::chrono::microseconds delay) { delay_ = delay; }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The sleep holds up the thread before anything is drawn, so the delay adds to the time
        // between the press and the changed pixels. Zero, the starting value, skips it.
        if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
        PlayingField::paintEvent(event);
    }

private:
    TargetPicture* target_;
    std::chrono::microseconds delay_{0};
};

// The least a Qt widget can do: fill itself with one colour, and black once pressed.
class BareSubject : public QWidget {
public:
    explicit BareSubject(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("WidgetSquare"));
        setFixedSize(kSquare, kSquare);
        // paintEvent fills the whole rectangle, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Only asks for a repaint: the square is still black on the screen when this returns, and
    // turns blue once the event loop has painted it.
    void rearm() {
        pressed_ = false;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), pressed_ ? QColor(Qt::black) : kOrbBlue);
    }
    void mousePressEvent(QMouseEvent* event) override { press(event); }
    // Qt reports the second of two quick presses as a double click, so both events lead to press
    // and a trial that follows closely on another still counts.
    void mouseDoubleClickEvent(QMouseEvent* event) override { press(event); }

private:
    void press(QMouseEvent* event) {
        // Accepted for whichever button, so that the press does not travel on to the parent
        // widget; only the left one blackens the square.
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        pressed_ = true;
        update();
    }
    bool pressed_ = false;
};

// The spread of both subjects' trials: a pair of bars per bin, Zinkat's field in lime and the
// bare widget in aqua, the last bin holding everything beyond.
class LatencyHistogram : public QWidget {
public:
    explicit LatencyHistogram(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Histogram"));
        setMinimumHeight(90);
        platform::setBlackBackground(this);
    }
    // Both sample lists go into one histogram, so the two sets of bars share their bins and can be
    // compared side by side.
    void setSamples(const std::vector<double>& field, const std::vector<double>& widget) {
        histogram_ = latency::histogram(field, widget, kBins);
        update();
    }
    const latency::Histogram& histogram() const { return histogram_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        // Until the first samples arrive there are no bins, and only the black ground is drawn.
        if (histogram_.first.empty()) return;
        const QFontMetrics fm(font());
        // The room left above holds the legend, and the room below holds the tick labels.
        const QRect plot = rect().adjusted(4, fm.height() + 4, -4, -(fm.height() + 6));
        // Starts at 1 because the bar heights are divided by it, and every bin could be empty.
        int highest = 1;
        for (std::size_t i = 0; i < histogram_.first.size(); ++i)
            highest = std::max({highest, histogram_.first[i], histogram_.second[i]});
        const double binWidth = double(plot.width()) / kBins;
        for (int i = 0; i < kBins; ++i) {
            const auto bin = static_cast<std::size_t>(i);
            const int x = plot.left() + int(i * binWidth);
            // Each bar takes half the bin less a pixel, which leaves a gap between pairs. A plot
            // 240 pixels wide has bins of 8, so the bars are 3 wide, at offsets 0 and 3, with 2
            // pixels free after them.
            const int half = std::max(1, int(binWidth / 2) - 1);
            auto bar = [&](int count, int offset, const QColor& colour) {
                // Scaled to the fullest bin, but a bin that holds anything shows at least one
                // pixel. In a plot 90 high with a fullest bin of 180, a count of 60 gives 30
                // pixels, while a count of 1 would round down to 0 and is raised to 1.
                const int h = count == 0 ? 0 : std::max(1, count * plot.height() / highest);
                // QRect::bottom() is the last row inside the rectangle, hence the 1 added to make
                // the bar stand on that row.
                p.fillRect(x + offset, plot.bottom() - h + 1, half, h, colour);
            };
            bar(histogram_.first[bin], 0, kLime);
            bar(histogram_.second[bin], half, kAqua);
        }
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawLine(plot.bottomLeft() + QPoint(0, 1), plot.bottomRight() + QPoint(0, 1));
        p.setPen(kSilver);
        const int ticks = 5;  // every sixth bin: round figures, as the bins are
        for (int t = 0; t <= ticks; ++t) {
            // Gives the bin edges 0, 6, 12, 18, 24 and 30. With bins of 0.5 ms the labels read 0,
            // 3, 6, 9, 12 and 15, the last one with the unit.
            const int bins = kBins * t / ticks;
            const int x = plot.left() + int(bins * binWidth);
            QString label = QString::number(bins * histogram_.binMs, 'g', 3);
            if (t == ticks) label = QStringLiteral("%1 %2").arg(label, LatencyTest::tr("мс"));
            const int w = fm.horizontalAdvance(label);
            // Centred under its tick, but moved inwards at both ends so that the first and last
            // labels are not cut off.
            const int left = std::clamp(x - w / 2, 0, width() - w);
            p.drawText(left, height() - 3, label);
        }
        // The legend, top right.
        const QString field = LatencyTest::tr("поле Zinkat");
        const QString widget = LatencyTest::tr("простой виджет");
        // Laid out from the right edge leftwards, since the widths of the translated names vary.
        // Each colour patch starts 12 pixels before its name, and the step of 24 covers the patch
        // of the right-hand entry and an equal gap.
        int right = width() - 4 - fm.horizontalAdvance(widget);
        p.fillRect(right - 12, 4, 8, fm.ascent() - 2, kAqua);
        p.setPen(kAqua);
        p.drawText(right, fm.ascent() + 2, widget);
        right -= 24 + fm.horizontalAdvance(field);
        p.fillRect(right - 12, 4, 8, fm.ascent() - 2, kLime);
        p.setPen(kLime);
        p.drawText(right, fm.ascent() + 2, field);
    }

private:
    static constexpr int kBins = 30;
    latency::Histogram histogram_;
};

// Builds every control once and then finds out whether the test can run here; if not, the
// measuring controls are hidden and LUnavailable gives the reason. A probe handed in is used as it
// is, on whatever platform, and no display is asked about.
LatencyTestWindow::LatencyTestWindow(const Services& services, QWidget* parent,
                                     std::unique_ptr<latency::Probe> probe)
    : platform::Form(parent), services_(services), probe_(std::move(probe)) {
    setObjectName(QStringLiteral("FLatencyTest"));
    bindText(this, kContext, QT_TRANSLATE_NOOP("LatencyTest", "Тест задержки"),
             platform::TextRole::Title);
    setFixedBorderIcons();
    setFont(platform::pixelFont(11));
    platform::setColours(this, kLime, Qt::black, platform::Fill::Own,
                         platform::TextRoles::AndButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);

    LIntro = textLabel(this, "LIntro", kLime);
    bindText(LIntro, kContext,
             QT_TRANSLATE_NOOP("LatencyTest",
                               "Zinkat сам нажимает мышь (XTest) на квадраты ниже и читает их "
                               "пиксели с экрана, пока они не изменятся: слева цель, нарисованная "
                               "так же, как в игре, справа простой виджет Qt. Пробы чередуются: "
                               "20 разминочных и 300 замеров каждого, около минуты. Не трогайте "
                               "мышь, пока идёт замер."));
    layout->addWidget(LIntro);
    LUnavailable = textLabel(this, "LUnavailable", kRed);
    layout->addWidget(LUnavailable);

    auto* squares = new QWidget(this);
    squares->setObjectName(QStringLiteral("Squares"));
    buildSubjects(squares);
    layout->addWidget(squares);

    auto* runRow = new QHBoxLayout;
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setTextVisible(false);
    Progress->setFixedHeight(12);
    Progress->setStyleSheet(
        QStringLiteral("QProgressBar { background: #101010; border: 1px solid #404040; }"
                       "QProgressBar::chunk { background: #1f9f1f; }"));
    runRow->addWidget(Progress, 1);
    BStart = button(this, "BStart", QT_TRANSLATE_NOOP("LatencyTest", "Начать"));
    BCancel = button(this, "BCancel", QT_TRANSLATE_NOOP("LatencyTest", "Отмена"));
    runRow->addWidget(BStart);
    runRow->addWidget(BCancel);
    layout->addLayout(runRow);
    LStatus = textLabel(this, "LStatus", kSilver);
    layout->addWidget(LStatus);

    resultBox_ = new QWidget(this);
    resultBox_->setObjectName(QStringLiteral("Result"));
    buildResult(resultBox_);
    layout->addWidget(resultBox_);

    LKept = textLabel(this, "LKept", kLime);
    bindText(LKept, kContext,
             QT_TRANSLATE_NOOP("LatencyTest",
                               "Последние результаты, p50 и p99: поле Zinkat / простой виджет"));
    layout->addWidget(LKept);
    LBResults = new QListWidget(this);
    LBResults->setObjectName(QStringLiteral("LBResults"));
    LBResults->setFixedHeight(10 * QFontMetrics(font()).lineSpacing() + 8);
    LBResults->setSelectionMode(QAbstractItemView::NoSelection);
    LBResults->setFocusPolicy(Qt::NoFocus);
    platform::setColours(LBResults, kAqua, Qt::black, platform::Fill::Parent);
    LBResults->setStyleSheet(QStringLiteral(
        "QListWidget { background: black; color: #00ffff; border: 1px solid #404040; }"));
    layout->addWidget(LBResults);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    BClose = button(this, "BClose", QT_TRANSLATE_NOOP("LatencyTest", "Закрыть"));
    closeRow->addWidget(BClose);
    layout->addLayout(closeRow);

    connect(BStart, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { startRun(latency::Plan{}); }); });
    connect(BCancel, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { cancelRun(); }); });
    connect(BClose, &QPushButton::clicked, this, [this] { close(); });

    // Only X11 lets a program press the mouse and read the screen as a measuring tool must.
    // The offscreen platform may hold an X connection of its own, for OpenGL: it shows nothing.
    auto* x11 = qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (probe_) {
        availability_ = latency::XTestProbe::Availability::Available;
    } else if (x11) {
        displayName_ = latency::displayNameOf(x11->display());
        availability_ = latency::XTestProbe::availability(displayName_);
    }
    // With neither a probe nor X11, availability_ is still empty here, which unavailableText reads
    // as a platform that cannot be measured.
    const bool can = unavailableText().isEmpty();
    LUnavailable->setText(unavailableText());
    LUnavailable->setVisible(!can);
    LIntro->setVisible(can);
    squares->setVisible(can);
    Progress->setVisible(can);
    BStart->setVisible(can);
    BCancel->setVisible(can);
    // Enabled only while a run is under way: startRun turns it on and endRun off.
    BCancel->setEnabled(false);
    resultBox_->hide();
    LStatus->hide();
    BStart->setDefault(can);

    // The width comes first and the height last: fitHeight measures the wrapped texts at this
    // width, and showKeptResults still changes which controls are visible.
    setFixedWidth(kWidth);
    showKeptResults();
    fitHeight();
}

void LatencyTestWindow::fitHeight() {
    // As tall as its texts need at its width: a window that cannot be resized, like the others.
    layout()->activate();
    // Asks for the height at kWidth where wrapped labels make it depend on the width; the plain
    // size hint would be that of another width. The layout is activated first so that texts and
    // visibility changed just before are counted.
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kWidth)
                                                 : layout()->totalSizeHint().height());
}

LatencyTestWindow::~LatencyTestWindow() {
    // Done in the destructor's body, while the probe, the squares and the labels that a run and
    // its signals use still exist.
    if (running()) run_->cancel();
}

void LatencyTestWindow::buildSubjects(QWidget* row) {
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addStretch(1);
    // The caption is a reference to a member pointer, so the lambda both makes the label and
    // stores it in the window.
    auto column = [&](QWidget* square, QLabel*& caption, const char* name, const char* text) {
        auto* c = new QVBoxLayout;
        c->setSpacing(4);
        c->addWidget(square, 0, Qt::AlignHCenter);
        caption = textLabel(row, name, kLime, false);
        caption->setAlignment(Qt::AlignHCenter);
        bindText(caption, kContext, text);
        c->addWidget(caption, 0, Qt::AlignHCenter);
        layout->addLayout(c);
    };
    FieldSquare = new FieldSubject(row);
    WidgetSquare = new BareSubject(row);
    column(FieldSquare, LFieldSquare, "LFieldSquare",
           QT_TRANSLATE_NOOP("LatencyTest", "поле Zinkat"));
    layout->addSpacing(96);
    column(WidgetSquare, LWidgetSquare, "LWidgetSquare",
           QT_TRANSLATE_NOOP("LatencyTest", "простой виджет"));
    layout->addStretch(1);
}

void LatencyTestWindow::buildResult(QWidget* box) {
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    TResult = platform::newFigureTable(
        box, QStringLiteral("TResult"), kContext,
        {QT_TRANSLATE_NOOP("LatencyTest", "мс"), QT_TRANSLATE_NOOP("LatencyTest", "поле Zinkat"),
         QT_TRANSLATE_NOOP("LatencyTest", "простой виджет"),
         QT_TRANSLATE_NOOP("LatencyTest", "отношение")});
    // One row for each line that showResult writes: p50, p95, p99 and the maximum. The fixed
    // height below counts the same four rows, so a new figure means changing all three places.
    TResult->setRowCount(4);
    TResult->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Has to follow the call for all sections, which would otherwise set the first column back to
    // stretching.
    TResult->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    TResult->setColumnWidth(0, 48);
    TResult->setFixedHeight(TResult->horizontalHeader()->sizeHint().height() +
                            4 * TResult->verticalHeader()->defaultSectionSize() + 4);
    TResult->setFocusPolicy(Qt::NoFocus);
    TResult->setFixedWidth(380);
    Histogram = new LatencyHistogram(box);
    Histogram->setFixedHeight(TResult->height());
    auto* figures = new QHBoxLayout;
    figures->setSpacing(10);
    figures->addWidget(TResult);
    figures->addWidget(Histogram, 1);
    layout->addLayout(figures);
    LRun = textLabel(box, "LRun", kSilver);
    layout->addWidget(LRun);
    LMeaning = textLabel(box, "LMeaning", kLime);
    layout->addWidget(LMeaning);
    LNotIncluded = textLabel(box, "LNotIncluded", kSilver);
    layout->addWidget(LNotIncluded);
}

// An empty text means that the test can run. The constructor and startRun, as well as endRun,
// decide by that, so every state that prevents a run needs a text here.
QString LatencyTestWindow::unavailableText() const {
    if (!availability_)
        return LatencyTest::tr(
                   "Этот замер требует X11 (XTest), а Zinkat работает здесь на «%1»: "
                   "замерить нечего.")
            .arg(QGuiApplication::platformName());
    switch (*availability_) {
        case latency::XTestProbe::Availability::Available:
            break;
        case latency::XTestProbe::Availability::NoDisplay:
            return LatencyTest::tr("Этот замер требует X11, но X-дисплей %1 не открывается.")
                .arg(QString::fromLocal8Bit(displayName_));
        case latency::XTestProbe::Availability::NoXTest:
            return LatencyTest::tr(
                "Этот замер требует X11 с расширением XTest, а у этого X-сервера его нет.");
    }
    return {};
}

const latency::Histogram& LatencyTestWindow::shownHistogram() const {
    return Histogram->histogram();
}

// Slows the field's square alone; the bare widget has no such delay, so the difference shows
// between the two columns of the result.
void LatencyTestWindow::setFieldPaintDelay(std::chrono::microseconds delay) {
    FieldSquare->setPaintDelay(delay);
}

void LatencyTestWindow::rearm(Subject subject) {
    if (subject == Subject::Zinkat)
        FieldSquare->rearm();
    else
        WidgetSquare->rearm();
}

// The time between two refreshes: 60 Hz gives about 16.7 ms. Zero means that the rate is unknown,
// and the texts that use the figure then say so in words.
double LatencyTestWindow::refreshMs() const {
    const QScreen* s = screen();
    const double hz = s ? s->refreshRate() : 0;
    return hz > 0 ? 1000.0 / hz : 0;
}

// An empty text hides the line altogether, and a long one may wrap, so the window's height is
// worked out again each time.
void LatencyTestWindow::showStatus(const QString& text, bool bad) {
    LStatus->setText(text);
    platform::setColours(LStatus, bad ? kRed : kSilver, Qt::black, platform::Fill::Parent);
    LStatus->setVisible(!text.isEmpty());
    fitHeight();
}

// Does nothing while a run is under way, and where the test cannot run it shows the reason as the
// status instead of starting.
void LatencyTestWindow::startRun(const latency::Plan& plan) {
    if (running()) return;
    if (!unavailableText().isEmpty()) {
        status_ = [this] { return unavailableText(); };
        statusBad_ = true;
        showStatus(status_(), statusBad_);
        return;
    }
    // Made at the first run and kept for the later ones. The function it is given works out a
    // square's place at the time it is called, so a changed scale is taken into account.
    if (!probe_) {
        probe_ = std::make_unique<latency::XTestProbe>(displayName_, [this](Subject s) {
            QWidget* square = s == Subject::Zinkat ? static_cast<QWidget*>(FieldSquare)
                                                   : static_cast<QWidget*>(WidgetSquare);
            // Qt counts in logical pixels and X11 in device pixels. At a ratio of 1.5, a square of
            // 56 at (100, 20) in the window becomes one of 84 at (150, 30). The place is relative
            // to this window, whose X11 id goes with it.
            const qreal ratio = square->devicePixelRatioF();
            const QPoint at = square->mapTo(this, QPoint(0, 0)) * ratio;
            return latency::Place{static_cast<unsigned long>(winId()),
                                  QRect(at, square->size() * ratio)};
        });
    }
    // Each start gets a new run; assigning it destroys the previous one together with its
    // connections.
    run_ = std::make_unique<latency::TrialRun>(*probe_, plan, [this](Subject s) { rearm(s); });
    connect(run_.get(), &latency::TrialRun::progressed, this, &LatencyTestWindow::showProgress);
    connect(run_.get(), &latency::TrialRun::finished, this, &LatencyTestWindow::runFinished);
    connect(run_.get(), &latency::TrialRun::failed, this, &LatencyTestWindow::runFailed);
    connect(run_.get(), &latency::TrialRun::cancelled, this, &LatencyTestWindow::runCancelled);
    // A click by hand since the last run may have left a square black, so both are put back first.
    FieldSquare->rearm();
    WidgetSquare->rearm();
    BStart->setEnabled(false);
    BCancel->setEnabled(true);
    // BStart has just been disabled and can no longer hold the focus; on BCancel it lets the
    // keyboard stop the run.
    BCancel->setFocus();
    // The squares must be on top for the presses to land on them.
    raise();
    activateWindow();
    // Last, when the signals are connected and the window has been asked to the front, so that
    // nothing the run reports is missed.
    run_->start();
}

// Harmless to call with no run under way, which hideEvent relies on.
void LatencyTestWindow::cancelRun() {
    if (running()) run_->cancel();
}

void LatencyTestWindow::showProgress(int done, int total) {
    Progress->setRange(0, total);
    Progress->setValue(done);
    // The trial numbered done is the next one, and it exists only while done is below the total,
    // so isWarmup is not asked beyond the end.
    const bool warming = run_ && done < total && run_->isWarmup(done);
    // The figures are captured by value, because a language change may call this later, when the
    // run has moved on. The number shown is that of the trial under way: with 640 in all, 0 done
    // reads "1 of 640", and 640 done stays at 640 instead of reading 641.
    status_ = [done, total, warming] {
        return (warming ? LatencyTest::tr("Разминка: проба %1 из %2")
                        : LatencyTest::tr("Проба %1 из %2"))
            .arg(done + 1 > total ? total : done + 1)
            .arg(total);
    };
    statusBad_ = false;
    showStatus(status_(), statusBad_);
}

// The common end of a finished, failed or cancelled run. The signal goes out last, so whoever
// listens finds the buttons, the squares, the status and any result already in their final state.
void LatencyTestWindow::endRun() {
    BStart->setEnabled(unavailableText().isEmpty());
    BCancel->setEnabled(false);
    FieldSquare->rearm();
    WidgetSquare->rearm();
    emit runEnded();
}

void LatencyTestWindow::runFinished() {
    latency::Result r;
    // The clock from the services comes first, where there is one; the system's time is used
    // otherwise.
    r.when = services_.clock ? services_.clock->localNow() : QDateTime::currentDateTime();
    r.trials = static_cast<int>(run_->samples(Subject::Zinkat).size());
    r.refreshMs = refreshMs();
    r.pollMs = run_->pollMs();
    // Kept in the window because a language change shows the result again, perhaps when run_ is
    // already another run.
    fieldSamples_ = run_->samples(Subject::Zinkat);
    widgetSamples_ = run_->samples(Subject::Widget);
    r.zinkat = latency::summarize(fieldSamples_);
    r.widget = latency::summarize(widgetSamples_);
    result_ = r;
    status_ = [] { return LatencyTest::tr("Замер закончен."); };
    statusBad_ = false;
    showStatus(status_(), statusBad_);
    // Shown before it is stored, so a store that fails costs the user the kept entry but not the
    // figures on the screen.
    showResult();
    if (!services_.storeFile.isEmpty()) {
        try {
            latency::keepResult(services_.storeFile, r);
        } catch (const platform::LibraryError& e) {
            // Taken out of the exception, which is gone by the time a language change calls the
            // status function again.
            const QString message = e.message();
            status_ = [message] {
                return LatencyTest::tr("Результат не сохранён: %1").arg(message);
            };
            statusBad_ = true;
            showStatus(status_(), statusBad_);
        }
        showKeptResults();
    }
    endRun();
}

// An earlier result stays on show: neither this nor runCancelled touches result_ or the samples.
void LatencyTestWindow::runFailed(latency::Failure failure) {
    status_ = [failure] { return latencyFailureText(failure); };
    statusBad_ = true;
    showStatus(status_(), statusBad_);
    endRun();
}

void LatencyTestWindow::runCancelled() {
    status_ = [] { return LatencyTest::tr("Замер отменён; указатель мыши на прежнем месте."); };
    statusBad_ = false;
    showStatus(status_(), statusBad_);
    endRun();
}

void LatencyTestWindow::showResult() {
    // A language change calls this at any time, also before the first run has finished.
    if (!result_) return;
    const latency::Result& r = *result_;
    const struct {
        const char* name;
        double field, widget;
    } rows[] = {
        {"p50", r.zinkat.p50, r.widget.p50},
        {"p95", r.zinkat.p95, r.widget.p95},
        {"p99", r.zinkat.p99, r.widget.p99},
        {QT_TRANSLATE_NOOP("LatencyTest", "макс."), r.zinkat.max, r.widget.max},
    };
    int row = 0;
    for (const auto& line : rows) {
        // Only the name of the maximum is marked for translation; tr gives back a text without a
        // translation unchanged, so the p names pass through it as they are.
        platform::setFigure(TResult, row, 0, LatencyTest::tr(line.name), kLime);
        platform::setFigure(TResult, row, 1, ms2(line.field));
        platform::setFigure(TResult, row, 2, ms2(line.widget));
        platform::setFigure(TResult, row, 3, ratioText(line.field, line.widget));
        ++row;
    }
    LRun->setText(
        LatencyTest::tr("Замеров каждого: %1; пиксели читались каждые %2 мс; %3.")
            .arg(r.trials)
            .arg(ms2(r.pollMs))
            .arg(r.refreshMs > 0
                     ? LatencyTest::tr("дисплей обновляется каждые %1 мс").arg(ms1(r.refreshMs))
                     : LatencyTest::tr("период обновления дисплея неизвестен")));
    Histogram->setSamples(fieldSamples_, widgetSamples_);
    LMeaning->setText(latencyMeaning(r));
    LNotIncluded->setText(latencyNotIncluded());
    // Hidden since the constructor; the first result makes the window taller, and fitHeight has to
    // follow the change.
    resultBox_->show();
    fitHeight();
}

void LatencyTestWindow::showKeptResults() {
    // Without a settings store (a run from the command line) there is nothing to list.
    const bool keeps = !services_.storeFile.isEmpty();
    LKept->setVisible(keeps);
    LBResults->setVisible(keeps);
    // Emptied first, because the list is filled again after each finished run that has a store and
    // at each language change.
    LBResults->clear();
    const std::vector<latency::Result> kept = latency::keptResults(services_.storeFile);
    for (const latency::Result& r : kept) {
        // The form of arg that takes several values at once accepts strings only, so the number of
        // trials goes into the remaining %6 with a call of its own.
        LBResults->addItem(LatencyTest::tr("%1   p50 %2 / %3 мс   p99 %4 / %5 мс   замеров: %6")
                               .arg(QLocale::system().toString(r.when, QLocale::ShortFormat),
                                    ms2(r.zinkat.p50), ms2(r.widget.p50), ms2(r.zinkat.p99),
                                    ms2(r.widget.p99))
                               .arg(r.trials));
    }
    if (kept.empty()) LBResults->addItem(LatencyTest::tr("пока ни одного"));
}

// Sets again the texts made from figures or states, which were put in with setText and not with
// bindText. The status is built anew by its function, if there has been one.
void LatencyTestWindow::retranslated() {
    LUnavailable->setText(unavailableText());
    if (status_) showStatus(status_(), statusBad_);
    showResult();
    showKeptResults();
    // The histogram translates its unit and legend while painting, so a repaint is enough for it.
    Histogram->update();
}

void LatencyTestWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc stops a run first, as Cancel does; with none under way it closes the window.
        if (running())
            cancelRun();
        else
            close();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void LatencyTestWindow::hideEvent(QHideEvent* event) {
    // Presses on a window that is no longer shown would land on whatever lies beneath.
    cancelRun();
    platform::Form::hideEvent(event);
}

// Keeps one window for the whole program and shows it again at later calls, when the services and
// commands passed in are not used. The QPointer turns null if the window is destroyed, and the
// next call then makes another.
void showLatencyTest(platform::Form& mainWindow, const Services& services,
                     const QList<QAction*>& commands) {
    static QPointer<LatencyTestWindow> window;
    if (!window) {
        // A window of the main window's, so it goes when the program ends.
        window = new LatencyTestWindow(services, &mainWindow);
        new MenuEverywhere(commands, {window.data()}, window);
        // Placed over the middle of the main window only when it is made, so later it opens where
        // the user left it. The top is kept from going above 0: a main window at 10 and 400 high
        // with a test window of 700 would give -140, and the title bar would be out of reach.
        window->move(
            mainWindow.left() + (mainWindow.outerWidth() - window->outerWidth()) / 2,
            std::max(0, mainWindow.top() + (mainWindow.outerHeight() - window->outerHeight()) / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Uses the medians, so a few slow trials hardly move the sentence. With p50 at 2.34 and 1.18 it
// speaks of 2.3 and 1.2 ms.
QString latencyMeaning(const latency::Result& r) {
    const QString first = LatencyTest::tr(
                              "Щелчок меняет поле Zinkat через %1 мс после того, как дошёл до "
                              "X-сервера; простому виджету нужно %2 мс")
                              .arg(ms1(r.zinkat.p50), ms1(r.widget.p50));
    const QString refresh =
        r.refreshMs > 0
            ? LatencyTest::tr("ваш дисплей покажет это при ближайшем обновлении, каждые %1 мс.")
                  .arg(ms1(r.refreshMs))
            : LatencyTest::tr(
                  "когда это покажет дисплей, зависит от его обновления, период которого здесь "
                  "неизвестен.");
    return QStringLiteral("%1; %2").arg(first, refresh);
}

QString latencyNotIncluded() {
    return LatencyTest::tr(
        "Сюда не входят мышь, опрос USB и собственная задержка дисплея: время идёт от "
        "нажатия, посланного X-серверу, до изменения пикселей в его кадре.");
}

QString latencyFailureText(latency::Failure failure) {
    using latency::Failure;
    // Without a default branch the compiler can warn when a new kind of failure has no text here.
    // None gives an empty text.
    switch (failure) {
        case Failure::None:
            break;
        case Failure::NotOnScreen:
            return LatencyTest::tr("Замер остановлен: окно теста не на этом экране.");
        case Failure::OffScreen:
            return LatencyTest::tr(
                "Замер остановлен: окно теста выходит за край экрана. Передвиньте его так, "
                "чтобы оба квадрата были видны, и начните снова.");
        case Failure::Covered:
            return LatencyTest::tr(
                "Замер остановлен: окно теста закрыто другим окном, и ничего не нажато. "
                "Уберите его и начните снова.");
        case Failure::NotRedrawn:
            return LatencyTest::tr(
                "Замер остановлен: квадрат не перерисовался за 1 с после прошлого нажатия.");
        case Failure::NoChange:
            return LatencyTest::tr(
                "Замер остановлен: квадрат не изменился на экране за 1 с после нажатия. "
                "Окно скрыто, или экран читается не таким, каким показан.");
    }
    return {};
}

// The result as plain text, aligned with spaces, so its columns line up only in a fixed-width
// font.
QString latencyTable(const latency::Result& r) {
    const QString field = LatencyTest::tr("поле Zinkat");
    const QString widget = LatencyTest::tr("простой виджет");
    const QString ratio = LatencyTest::tr("отношение");
    // The longest row name plus two spaces: in Russian the names have 11, 14 and 9 letters, so the
    // column is 16 wide and a full line has 16 + 4 * 9 = 52 characters.
    const int nameWidth = std::max({field.size(), widget.size(), ratio.size()}) + 2;
    auto line = [&](const QString& name, const QStringList& cells) {
        QString text = name.leftJustified(nameWidth);
        // Padded on the left to nine characters, so "12.34" gets four spaces before it. A longer
        // cell is not cut but pushes the rest of its line to the right.
        for (const QString& cell : cells) text += cell.rightJustified(9);
        return text;
    };
    QStringList lines;
    lines << LatencyTest::tr(
                 "Тест задержки. Замеров каждого: %1; пиксели читались каждые %2 мс; %3.")
                 .arg(r.trials)
                 .arg(ms2(r.pollMs))
                 .arg(
                     r.refreshMs > 0
                         ? LatencyTest::tr("дисплей обновляется каждые %1 мс").arg(ms1(r.refreshMs))
                         : LatencyTest::tr("период обновления дисплея неизвестен"));
    lines << line(LatencyTest::tr("мс"), {QStringLiteral("p50"), QStringLiteral("p95"),
                                          QStringLiteral("p99"), LatencyTest::tr("макс.")});
    lines << line(field,
                  {ms2(r.zinkat.p50), ms2(r.zinkat.p95), ms2(r.zinkat.p99), ms2(r.zinkat.max)});
    lines << line(widget,
                  {ms2(r.widget.p50), ms2(r.widget.p95), ms2(r.widget.p99), ms2(r.widget.max)});
    lines << line(ratio,
                  {ratioText(r.zinkat.p50, r.widget.p50), ratioText(r.zinkat.p95, r.widget.p95),
                   ratioText(r.zinkat.p99, r.widget.p99), ratioText(r.zinkat.max, r.widget.max)});
    lines << latencyMeaning(r) << latencyNotIncluded();
    return lines.join(QLatin1Char('\n'));
}
