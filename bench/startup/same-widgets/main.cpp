// Yardstick for Valutix's start-up: the widgets of its main window, built in code by plain Qt with
// the same font and places, without the program's own work (layouts, marquee, other windows).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Coordinates are relative to the parent given to the widget's constructor. Returning the pointer
// with its own type lets a caller go on with calls such as setReadOnly.
template <typename Widget>
Widget *Place(Widget *widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Takes effect only where "MS Sans Serif" is not installed.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QMainWindow window;
    window.setWindowTitle("Valutix v2");
    // Set on the window, the font is inherited by the widgets placed in it below.
    window.setFont(QFont("MS Sans Serif", 8));

    QMenuBar *menuBar = window.menuBar();
    menuBar->addAction("&Copier")->setShortcut(QKeySequence("Ctrl+C"));
    QMenu *options = menuBar->addMenu("&Options");
    options->addAction("&A propos")->setShortcut(QKeySequence("Ctrl+A"));
    options->addAction("&Infos Pratiques")->setShortcut(QKeySequence("Ctrl+I"));
    menuBar->addAction("&Quitter")->setShortcut(QKeySequence("Ctrl+Q"));

    // The window takes ownership of the central widget, and each parent deletes its children, so
    // nothing here needs a delete.
    auto *client = new QWidget;
    window.setCentralWidget(client);
    client->setFixedSize(294, 283);

    auto *directions = Place(new QGroupBox("Devises", client), 0, 8, 145, 233);
    const char *const captions[] = {
        "Francs --> Euros", "Euros --> Francs", "Dollars US --> Euros", "Euros --> Dollars US",
        "Livres --> Euros", "Euros --> Livres", "Yen --> Euros",        "Euros --> Yen"};
    // Rows are 24 pixels apart, from 24 to 192; the last button ends at 209, inside the group's
    // height of 233.
    int y = 24;
    for (const char *caption : captions) {
        Place(new QRadioButton(caption, directions), 16, y, 121, 17);
        y += 24;
    }
    // Index 1 is the second button created, "Euros --> Francs". Radio buttons that share a parent
    // exclude one another, so it is the only one checked.
    directions->findChildren<QRadioButton *>().at(1)->setChecked(true);

    auto *result = Place(new QGroupBox("Résultat", client), 152, 8, 137, 209);
    Place(new QLabel("Montant initial :", result), 10, 24, 71, 13);
    Place(new QLabel("Montant converti :", result), 11, 96, 86, 13);
    // The two labels without text stand to the right of the fields, which end at x = 89 and x =
    // 73.
    Place(new QLabel(result), 104, 52, 5, 13);
    Place(new QLabel(result), 104, 120, 5, 13);
    Place(new QLineEdit(result), 8, 48, 81, 21);
    Place(new QLineEdit(result), 8, 120, 65, 21)->setReadOnly(true);
    Place(new QPushButton("&Convertir", result), 8, 152, 121, 25);
    Place(new QPushButton("&Effacer", result), 8, 176, 121, 25);

    // These three are children of the client area, not of a group, so their places count from its
    // corner; the result group ends at y = 217, just above them.
    Place(new QPushButton("&Infos pratiques", client), 208, 224, 73, 25);
    Place(new QPushButton("&Quitter", client), 176, 256, 89, 25);
    Place(new QPushButton("&A propos", client), 160, 224, 49, 25);

    window.show();
    return app.exec();
}
