#include "SessionBusPreload.h"
#include "Velloran.h"

// The start's background steps begin here, each as early as what it needs exists; the threading
// rules are in README.md beside this file.
int main(int argc, char** argv) {
    Velloran app(argc, argv);
    SessionBusPreload::Start();
    Velloran::PrefetchFirstPaintPictures();
    return app.Run();
}
