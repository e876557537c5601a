// The browser's export: the current account's history as CSV and its games' details as JSON,
// from the two buttons beside the account's name, and every chart as a picture.
#include "accounts/Export.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/SaveFileDialog.h"

namespace {

using platform::kLime;

using platform::FontStyle;
using platform::pixelFont;

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kDimmed(0x50, 0x50, 0x50);  // a button with no account to act on

platform::ClickLabel* exportButton(QWidget* parent, const char* name, const QString& text, int left,
                                   const QString& hint) {
    auto* label = new platform::ClickLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(pixelFont(12, FontStyle::BoldItalic, platform::kStarcraft));
    label->setCursor(Qt::PointingHandCursor);
    platform::setColours(label, kSilver, Qt::black, platform::Fill::Parent,
                         platform::TextRoles::AndButtons);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kDimmed);
    label->setPalette(palette);
    label->setToolTip(hint);
    label->move(left, 18);
    label->adjustSize();
    return label;
}

}  // namespace

void TFBrowserAnalize::buildExport() {
    LabelExport = new QLabel(QStringLiteral("export"), this);
    LabelExport->setObjectName(QStringLiteral("LabelExport"));
    platform::setColours(LabelExport, kLime, Qt::black, platform::Fill::Parent,
                         platform::TextRoles::AndButtons);
    LabelExport->move(262, 0);
    LabelExport->adjustSize();
    LabelExportHistory =
        exportButton(this, "LabelExportHistory", QStringLiteral("[ history .csv ]"), 262,
                     QStringLiteral("Save every game of the current account as a table (CSV)"));
    LabelExportDetails =
        exportButton(this, "LabelExportDetails", QStringLiteral("[ details .json ]"),
                     LabelExportHistory->geometry().right() + 10,
                     QStringLiteral("Save every click of the current account's games (JSON)"));
    LabelExportHistory->setOnClick([this] { ExportHistoryClick(); });
    LabelExportDetails->setOnClick([this] { ExportDetailsClick(); });
    enableExport(false);
    platform::addSavePictureMenus(this);
}

void TFBrowserAnalize::enableExport(bool enabled) {
    LabelExportHistory->setEnabled(enabled);
    LabelExportDetails->setEnabled(enabled);
}

void TFBrowserAnalize::ExportHistoryClick() {
    const QString name = EditCurName->text();
    if (name.isEmpty()) return;
    const QString path = platform::askSaveFileName(
        this, QStringLiteral("Save the history of %1").arg(name), name + QStringLiteral(".csv"),
        QStringLiteral("CSV table (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    accounts::exportHistoryCsv(history_, path);
    appendLog(clock_.longTimeText() + QStringLiteral(" Account[ ") + name +
              QStringLiteral(" ] history saved to ") + path);
}

void TFBrowserAnalize::ExportDetailsClick() {
    const QString name = EditCurName->text();
    if (name.isEmpty()) return;
    const QString path =
        platform::askSaveFileName(this, QStringLiteral("Save the games of %1").arg(name),
                                  name + QStringLiteral(".games.json"),
                                  QStringLiteral("JSON (*.json)"), QStringLiteral("json"));
    if (path.isEmpty()) return;
    accounts::exportDetailsJson(details(), name, path);
    appendLog(clock_.longTimeText() + QStringLiteral(" Account[ ") + name +
              QStringLiteral(" ] games saved to ") + path);
}
