// The game started as its main() starts it, on the build's media, ending after the table's
// first paint: the start-up a player waits for.
#include "DisplayChoice.h"
#include "FirstPaintExit.h"
#include "Velloran.h"

int main(int argc, char** argv) {
    // Set first, as the game's own folder is known from the start.
    Velloran::SetGameDir(QStringLiteral(VELLORAN_BUNDLE_DIR));
    DisplayChoice::Choose(argc, argv);
    Velloran app(argc, argv);
    Velloran::StartBackgroundSteps();
    FirstPaintExit exit(app);
    app.Event_Open();
    Velloran::SetGameDir(QStringLiteral(VELLORAN_BUNDLE_DIR));
    return app.RunInGameDir();
}
