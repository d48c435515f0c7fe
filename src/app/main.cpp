#include "Velloran.h"

int main(int argc, char** argv) {
    Velloran app(argc, argv);
    return app.Run();
}
