#include "DisplayChoice.h"
#include "Velloran.h"

// The platform is chosen before the application object is made, as the toolkit takes it then.
// The start's background steps begin as soon as the application object they need exists; the
// threading rules are in README.md beside this file. The end signals keep their default until
// the run is about to take the settings lock.
int main(int argc, char** argv) {
    DisplayChoice::Choose(argc, argv);
    Velloran app(argc, argv);
    Velloran::StartBackgroundSteps();
    return app.Run();
}
