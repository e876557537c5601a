#pragma once

#include <QString>
#include <QWidget>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>

// What the charts of the game's analysis tabs share: the kit's chart with its title, gradient
// and a legend below, and bars in one blue.
namespace analysischart {

QChartView* newChartView(QWidget* parent, const QString& name, const QString& title);
QBarSet* newBars(const QString& label, const QString& name);

}  // namespace analysischart
