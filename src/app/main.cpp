#include "DisplayChoice.h"
#include "EndSignals.h"
#include "Velloran.h"

// The end signals are taken over before anything else, so even the earliest ends as a close. The
// platform is chosen before the application object is made, as the toolkit takes it then. The
// start's background steps begin as soon as the application object they need exists; the
// threading rules are in README.md beside this file.
int main(int argc, char** argv) {
    EndSignals::TakeOver();
    DisplayChoice::Choose(argc, argv);
    Velloran app(argc, argv);
    Velloran::StartBackgroundSteps();
    return app.Run();
}
