// Yardstick for Valutix's start-up: an empty window of the main window's client size, the least any
// window costs.
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(294, 283);
    window.show();
    return app.exec();
}
