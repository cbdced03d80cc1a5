// Yardsticks for Valutix's start-up: an empty window of the main window's client size, or, with the
// argument "text", the same window with a one-menu menu bar and one label, the least a window with
// text costs (fonts, font configuration, the menu bar).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool withText = argc > 1 && QByteArray(argv[1]) == "text";
    QMainWindow window;
    window.setWindowTitle("Minimal");
    if (withText) {
        window.menuBar()->addMenu("&Copier");
        window.setCentralWidget(new QLabel("Montant initial :"));
    } else {
        window.setCentralWidget(new QWidget);
    }
    window.centralWidget()->setFixedSize(294, 283);
    window.show();
    return app.exec();
}
