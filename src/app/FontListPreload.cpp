#include "FontListPreload.h"

#ifdef VELLORAN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

std::future<void>& FontListPreload::Reading() {
    static std::future<void> reading;
    return reading;
}

void FontListPreload::Start() {
#ifdef VELLORAN_FONTCONFIG
    std::future<void>& reading = Reading();
    if (!reading.valid())
        reading = std::async(std::launch::async, [] { FcInit(); });
#endif
}

void FontListPreload::Wait() {
    std::future<void>& reading = Reading();
    if (reading.valid())
        reading.get();
}
