#include "Velloran.h"

// The start's background steps begin as soon as the application object they need exists; the
// threading rules are in README.md beside this file.
int main(int argc, char** argv) {
    Velloran app(argc, argv);
    Velloran::StartBackgroundSteps();
    return app.Run();
}
