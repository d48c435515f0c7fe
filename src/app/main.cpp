#include "DisplayChoice.h"
#include "Velloran.h"

#include <csignal>

// The platform is chosen before the application object is made, as the toolkit takes it then.
// The start's background steps begin as soon as the application object they need exists; the
// threading rules are in README.md beside this file. The end signals keep their default until
// the run is about to take the settings lock.
int main(int argc, char** argv) {
    // A line to a closed output (stderr a pipe whose reader has gone) is lost, and nothing else:
    // by default it would end the game unsaved with its lock left. The programs the game starts
    // get the default back.
    std::signal(SIGPIPE, SIG_IGN);
    DisplayChoice::Choose(argc, argv);
    Velloran app(argc, argv);
    Velloran::StartBackgroundSteps();
    return app.Run();
}
