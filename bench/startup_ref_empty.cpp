// The empty reference of bench_startup: a Qt Widgets window with nothing in it, in a program
// that links Qt Charts as Zinkat does, so that both load the same libraries.
#include <QApplication>
#include <QWidget>
#include <QtCharts/QChart>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Keeps the link to Qt Charts, which the linker would drop as unused.
    const char* charts = QChart::staticMetaObject.className();
    QWidget window;
    window.setWindowTitle(QString::fromLatin1(charts));
    window.resize(641, 526);
    window.show();
    return QApplication::exec();
}
