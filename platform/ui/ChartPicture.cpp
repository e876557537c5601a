/*
 * Draws a widget into an image, writes that as a PNG, and gives widgets a context menu that does
 * both. A triggered action asks for a path, then goes through savePicture and pictureOf to
 * writeBytes. For chart views the suggested name is worked out at that moment from the chart's
 * title, while addSavePictureMenu fixes it beforehand.
 */
#include "platform/ui/ChartPicture.h"

#include <QAction>
#include <QBuffer>
#include <QChartView>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>
#include <functional>

#include "platform/ErrorBox.h"
#include "platform/TextFile.h"
#include "platform/ui/SaveFileDialog.h"
#include "platform/ui/Translation.h"

namespace platform {

namespace {

// Also the mark by which addSavePictureMenus knows a view that has its menu already, so it can be
// called again for the same window.
const QString kActionName = QStringLiteral("SavePicture");

// A title made a file name: letters, digits and a few signs kept, the rest a dash.
QString fileNameOf(const QString& title) {
    QString name = title.trimmed();
    // A run of other characters becomes one dash: "Hits: 5/7" gives "Hits- 5-7".
    name.replace(QRegularExpression(QStringLiteral("[^\\w() .-]+")), QStringLiteral("-"));
    return name.isEmpty() ? QStringLiteral("chart") : name;
}

}  // namespace

QImage pictureOf(QWidget* widget, qreal scale) {
    // At scale 2 a 400 by 300 widget gets 800 by 600 pixels; the pixel ratio set next lets it
    // still paint in its own coordinates.
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels, so it is filled before the widget paints.
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

void savePicture(QWidget* widget, const QString& path) {
    // Encoded in memory first, so that the target path is touched by writeBytes alone.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pictureOf(widget).save(&buffer, "PNG");
    writeBytes(path, png);
}

namespace {

// The name is asked for when the picture is saved, so that it follows the title shown then.
void addSaveAction(QWidget* widget, std::function<QString()> suggestedName) {
    auto* save = new QAction(widget);
    save->setObjectName(kActionName);
    bindText(save, "ChartPicture", QT_TRANSLATE_NOOP("ChartPicture", "Сохранить картинку..."));
    QObject::connect(save, &QAction::triggered, widget, [widget, suggestedName] {
        runHandler([widget, &suggestedName] {
            const QString path = askSaveFileName(
                widget, QCoreApplication::translate("ChartPicture", "Сохранить картинку"),
                fileNameOf(suggestedName()) + QStringLiteral(".png"),
                QCoreApplication::translate("ChartPicture", "Картинка PNG (*.png)"),
                QStringLiteral("png"));
            if (!path.isEmpty()) savePicture(widget, path);
        });
    });
    widget->addAction(save);
    // Qt lists the widget's actions in the order they were added, so a chart's zoom action stands
    // above this one.
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace

void addSavePictureMenu(QWidget* widget, const QString& suggestedName) {
    addSaveAction(widget, [suggestedName] { return suggestedName; });
}

void addSavePictureMenus(QWidget* window) {
    for (QChartView* view : window->findChildren<QChartView*>()) {
        if (view->findChild<QAction*>(kActionName, Qt::FindDirectChildrenOnly)) continue;
        if (view->rubberBand() != QChartView::NoRubberBand) {
            // The menu takes the right button, which zoomed such a chart back out.
            auto* zoomOut = new QAction(view);
            zoomOut->setObjectName(QStringLiteral("ZoomOut"));
            bindText(zoomOut, "ChartPicture", QT_TRANSLATE_NOOP("ChartPicture", "Вернуть масштаб"));
            QObject::connect(zoomOut, &QAction::triggered, view,
                             [view] { view->chart()->zoomReset(); });
            view->addAction(zoomOut);
        }
        addSaveAction(view, [view] {
            const QString title = view->chart()->title();
            return title.isEmpty() ? view->objectName() : title;
        });
    }
}

}  // namespace platform
