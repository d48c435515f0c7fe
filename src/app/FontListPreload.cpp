/*
 * Runs the font configuration's one-time start on a background step when built with fontconfig;
 * Wait joins it.
 */
#include "FontListPreload.h"

#include "BackgroundStep.h"

#ifdef VELLORAN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

static BackgroundStep sReading;

void FontListPreload::Start() {
#ifdef VELLORAN_FONTCONFIG
    sReading.Start([] { FcInit(); });
#endif
}

void FontListPreload::Wait() {
    sReading.Wait();
}
