#include "platform/ui/ChartPicture.h"

#include <QAction>
#include <QBuffer>
#include <QChartView>
#include <QRegularExpression>
#include <QWidget>

#include "platform/ErrorBox.h"
#include "platform/TextFile.h"
#include "platform/ui/SaveFileDialog.h"

namespace platform {

namespace {

const QString kActionName = QStringLiteral("SavePicture");

// A title made a file name: letters, digits and a few signs kept, the rest a dash.
QString fileNameOf(const QString& title) {
    QString name = title.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[^\\w() .-]+")), QStringLiteral("-"));
    return name.isEmpty() ? QStringLiteral("chart") : name;
}

}  // namespace

QImage pictureOf(QWidget* widget, qreal scale) {
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

void savePicture(QWidget* widget, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pictureOf(widget).save(&buffer, "PNG");
    writeBytes(path, png);
}

void addSavePictureMenu(QWidget* widget, const QString& suggestedName) {
    auto* save = new QAction(QStringLiteral("Save picture..."), widget);
    save->setObjectName(kActionName);
    const QString name = fileNameOf(suggestedName) + QStringLiteral(".png");
    QObject::connect(save, &QAction::triggered, widget, [widget, name] {
        runHandler([widget, name] {
            const QString path =
                askSaveFileName(widget, QStringLiteral("Save picture"), name,
                                QStringLiteral("PNG picture (*.png)"), QStringLiteral("png"));
            if (!path.isEmpty()) savePicture(widget, path);
        });
    });
    widget->addAction(save);
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void addSavePictureMenus(QWidget* window) {
    for (QChartView* view : window->findChildren<QChartView*>()) {
        if (view->findChild<QAction*>(kActionName, Qt::FindDirectChildrenOnly)) continue;
        if (view->rubberBand() != QChartView::NoRubberBand) {
            // The menu takes the right button, which zoomed such a chart back out.
            auto* zoomOut = new QAction(QStringLiteral("Zoom out"), view);
            zoomOut->setObjectName(QStringLiteral("ZoomOut"));
            QObject::connect(zoomOut, &QAction::triggered, view,
                             [view] { view->chart()->zoomReset(); });
            view->addAction(zoomOut);
        }
        const QString title = view->chart()->title();
        addSavePictureMenu(view, title.isEmpty() ? view->objectName() : title);
    }
}

}  // namespace platform
