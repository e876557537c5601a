// The browser's export: the current account's history as CSV and its games' details as JSON,
// from the two buttons beside the account's name, and every chart as a picture.
#include <QCoreApplication>
#include <algorithm>

#include "accounts/Export.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/SaveFileDialog.h"
#include "platform/ui/Translation.h"

namespace {

using platform::kLime;

using platform::FontStyle;
using platform::pixelFont;

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kDimmed(0x50, 0x50, 0x50);  // a button with no account to act on
constexpr const char* kContext = "Browser";

platform::ClickLabel* exportButton(QWidget* parent, const char* name, const char* text,
                                   const char* hint) {
    auto* label = new platform::ClickLabel(QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    platform::bindText(label, kContext, text);
    label->setFont(pixelFont(11, FontStyle::BoldItalic, platform::kStarcraft));
    label->setCursor(Qt::PointingHandCursor);
    platform::setColours(label, kSilver, Qt::black, platform::Fill::Parent,
                         platform::TextRoles::AndButtons);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kDimmed);
    label->setPalette(palette);
    platform::bindText(label, kContext, hint, platform::TextRole::ToolTip);
    return label;
}

}  // namespace

void TFBrowserAnalize::buildExport() {
    LabelExport = new QLabel(this);
    LabelExport->setObjectName(QStringLiteral("LabelExport"));
    platform::bindText(LabelExport, kContext, QT_TRANSLATE_NOOP("Browser", "экспорт"));
    platform::setColours(LabelExport, kLime, Qt::black, platform::Fill::Parent,
                         platform::TextRoles::AndButtons);
    LabelExportHistory = exportButton(
        this, "LabelExportHistory", QT_TRANSLATE_NOOP("Browser", "[ история .csv ]"),
        QT_TRANSLATE_NOOP("Browser", "Сохранить все игры текущего аккаунта таблицей (CSV)"));
    LabelExportDetails = exportButton(
        this, "LabelExportDetails", QT_TRANSLATE_NOOP("Browser", "[ клики .json ]"),
        QT_TRANSLATE_NOOP("Browser", "Сохранить каждый клик игр текущего аккаунта (JSON)"));
    // Placed by their widths when the window is first shown (fitTexts).
    LabelExportHistory->setOnClick([this] { ExportHistoryClick(); });
    LabelExportDetails->setOnClick([this] { ExportDetailsClick(); });
    enableExport(false);
    platform::addSavePictureMenus(this);
}

void TFBrowserAnalize::placeExport() {
    // Italic glyphs lean past the width Qt measures for them: a few pixels more keep the
    // closing "]" whole.
    for (QLabel* label :
         {static_cast<QLabel*>(LabelExportHistory), static_cast<QLabel*>(LabelExportDetails)}) {
        label->adjustSize();
        label->resize(label->width() + 4, label->height());
    }
    LabelExport->adjustSize();
    // Right of the account's name, and moved to the left as far as it needs to end before the
    // picture in the corner.
    const int width = LabelExportHistory->width() + 8 + LabelExportDetails->width();
    const int left =
        std::max(EditCurName->geometry().right() + 8, std::min(262, Image2->x() - 8 - width));
    LabelExport->move(left, 0);
    LabelExportHistory->move(left, 18);
    LabelExportDetails->move(LabelExportHistory->geometry().right() + 8, 18);
}

void TFBrowserAnalize::enableExport(bool enabled) {
    LabelExportHistory->setEnabled(enabled);
    LabelExportDetails->setEnabled(enabled);
}

void TFBrowserAnalize::ExportHistoryClick() {
    const QString name = EditCurName->text();
    if (name.isEmpty()) return;
    const QString path = platform::askSaveFileName(
        this, QCoreApplication::translate("Browser", "Сохранить историю %1").arg(name),
        name + QStringLiteral(".csv"),
        QCoreApplication::translate("Browser", "Таблица CSV (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    accounts::exportHistoryCsv(history_, path, details().summaries());
    appendLog(clock_.longTimeText() + QStringLiteral(" Account[ ") + name + QStringLiteral(" ] ") +
              QCoreApplication::translate("Browser", "история сохранена в %1").arg(path));
}

void TFBrowserAnalize::ExportDetailsClick() {
    const QString name = EditCurName->text();
    if (name.isEmpty()) return;
    const QString path = platform::askSaveFileName(
        this, QCoreApplication::translate("Browser", "Сохранить игры %1").arg(name),
        name + QStringLiteral(".games.json"),
        QCoreApplication::translate("Browser", "Файл JSON (*.json)"), QStringLiteral("json"));
    if (path.isEmpty()) return;
    accounts::exportDetailsJson(
        name, details().size(), [this](qsizetype i) { return commands_->detailedGame(i); }, path);
    appendLog(clock_.longTimeText() + QStringLiteral(" Account[ ") + name + QStringLiteral(" ] ") +
              QCoreApplication::translate("Browser", "игры сохранены в %1").arg(path));
}
