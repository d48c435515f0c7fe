// A module that loads but has no clip maker, as an old or foreign file in its place would.
extern "C" int VelloranPlaysNoSound() {
    return 0;
}
