/*
 * Hands out the run's single TableShared, built on the first call.
 */
#include "TableShared.h"

TableShared& TableShared::Shared() {
    static TableShared shared;
    return shared;
}
