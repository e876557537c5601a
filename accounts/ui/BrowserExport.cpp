// The browser's export: the current account's history as CSV and its games' details as JSON,
// from the two buttons beside the account's name, and every chart as a picture.
#include <QCoreApplication>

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
    label->setFont(pixelFont(12, FontStyle::BoldItalic, platform::kStarcraft));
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
    placeExport();
    LabelExportHistory->setOnClick([this] { ExportHistoryClick(); });
    LabelExportDetails->setOnClick([this] { ExportDetailsClick(); });
    enableExport(false);
    platform::addSavePictureMenus(this);
}

void TFBrowserAnalize::placeExport() {
    LabelExport->move(262, 0);
    LabelExport->adjustSize();
    LabelExportHistory->move(262, 18);
    LabelExportHistory->adjustSize();
    LabelExportDetails->move(LabelExportHistory->geometry().right() + 10, 18);
    LabelExportDetails->adjustSize();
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
