// The least a program with a main window does; it draws no text, so it pays no font set-up.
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
