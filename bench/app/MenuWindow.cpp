// A bare main window that shows text: a menu bar and one label. It pays what any window with a
// menu pays at start (the font configuration, the first glyphs, the menu bar's platform checks),
// so it is the yardstick the game's start-up is held to.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintExit exit(app);
    QMainWindow window;
    window.resize(1000, 720);
    window.menuBar()->addMenu("File")->addAction("Quit", &app, &QApplication::quit);
    window.setCentralWidget(new QLabel("Ready."));
    window.show();
    return app.exec();
}
