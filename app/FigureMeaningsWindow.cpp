/*
 * Shows a list of names and their explanations in a single window that is made on first use and
 * brought forward on later calls. The title and the button are bound to their translations, but
 * the list is built as one HTML text, so showMeanings runs at the end of the constructor and again
 * from retranslated().
 */
#include "app/FigureMeaningsWindow.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPointer>

#include "app/MenuEverywhere.h"
#include "evaluation/FigureMeanings.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

namespace {

// Used for the lookup at run time. The macros repeat the name as a literal because the translation
// tools read the source text, so the two must agree.
constexpr const char* kContext = "FigureMeanings";

}  // namespace

FigureMeaningsWindow::FigureMeaningsWindow(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("FFigureMeanings"));
    platform::bindText(this, kContext, QT_TRANSLATE_NOOP("FigureMeanings", "Что значат цифры"),
                       platform::TextRole::Title);
    setFixedBorderIcons();
    setFont(platform::pixelFont(11));
    platform::setColours(this, platform::kLime, Qt::black, platform::Fill::Own,
                         platform::TextRoles::AndButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    // Aqua on black, as the statistics window's help.
    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setFont(platform::pixelFont(13));
    Text->setFrameShape(QFrame::NoFrame);
    Text->setOpenLinks(false);
    platform::setColours(Text, platform::kAqua, Qt::black);
    layout->addWidget(Text, 1);

    BClose = new QPushButton(this);
    BClose->setObjectName(QStringLiteral("BClose"));
    platform::bindText(BClose, kContext, QT_TRANSLATE_NOOP("FigureMeanings", "Закрыть"));
    BClose->setCursor(Qt::PointingHandCursor);
    BClose->setStyleSheet(
        QStringLiteral("QPushButton { background: black; color: silver; border: 1px solid #404040;"
                       " padding: 3px 12px; }"
                       "QPushButton:hover { color: white; }"
                       "QPushButton:focus { border-color: #1f9f1f; }"));
    connect(BClose, &QPushButton::clicked, this, [this] { close(); });
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(BClose);
    layout->addLayout(closeRow);

    setClientSize(544, 496);
    // Needs Text, so it comes after the controls are made.
    showMeanings();
}

void FigureMeaningsWindow::keyPressEvent(QKeyEvent* event) {
    // Only Esc without modifiers closes; other keys go on to the base form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void FigureMeaningsWindow::retranslated() {
    showMeanings();
}

void FigureMeaningsWindow::showMeanings() {
    QString html;
    // Names and meanings are plain text, so they are escaped before they go between the tags; a
    // "<" would otherwise start a tag. Both go in by one arg call, so a "%2" in a name is not
    // filled in.
    for (const evaluation::FigureMeaning& m : evaluation::figureMeanings())
        html +=
            QStringLiteral("<p style='margin-bottom:10px'><b style='color:lime'>%1</b><br>%2</p>")
                .arg(m.name.toHtmlEscaped(), m.meaning.toHtmlEscaped());
    Text->setHtml(html);
}

void showFigureMeanings(platform::Form& mainWindow, const QList<QAction*>& commands) {
    // QPointer turns null when the main window deletes this one, so no dead pointer is left
    // behind.
    static QPointer<FigureMeaningsWindow> window;
    if (!window) {
        // A window of the main window's, so it goes when the program ends.
        window = new FigureMeaningsWindow(&mainWindow);
        new MenuEverywhere(commands, {window.data()}, window);
        // Done only when the window is made; later calls do not centre it again.
        window->centreOver(mainWindow);
    }
    window->show();
    // show() changes nothing for a window already open behind another, so it is raised and
    // activated as well.
    window->raise();
    window->activateWindow();
}
