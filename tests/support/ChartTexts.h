#pragma once

#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextDocument>

// A text a chart shows, as a player sees it: what it says and where its glyphs stand in the
// scene.
struct ChartText {
    QString text;
    QRectF glyphs;
};

// Every non-empty text the chart view shows: Qt Charts' own text items (the chart's title, the
// legend, bar values), less their blank margin, and the plain text items of the axes the
// program draws itself (labels and titles).
inline QList<ChartText> chartTexts(QChartView* view) {
    QList<ChartText> texts;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible()) continue;
        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item)) {
            const qreal m = rich->document()->documentMargin();
            if (!rich->toPlainText().isEmpty())
                texts.append({rich->toPlainText(),
                              rich->mapRectToScene(rich->boundingRect().adjusted(m, m, -m, -m))});
        } else if (auto* plain = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            if (!plain->text().isEmpty()) texts.append({plain->text(), plain->sceneBoundingRect()});
        }
    }
    return texts;
}
