// The least a program with a main window does: the yardstick of the game's start-up.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintExit exit(app);
    QMainWindow window;
    window.resize(1000, 720);
    window.show();
    return app.exec();
}
