// The second reference of bench_startup: a black window with one round 19 x 19 target, the
// least a click trainer shows.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Target : public QWidget {
public:
    explicit Target(QWidget* parent) : QWidget(parent) { setGeometry(311, 253, 19, 19); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x60, 0xFF));
        p.drawEllipse(rect());
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("target"));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.resize(641, 526);
    new Target(&window);
    window.show();
    return QApplication::exec();
}
