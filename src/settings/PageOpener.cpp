/*
 * Hands each page and its failure callback to the stored opener.
 */
#include "PageOpener.h"

void PageOpener::Open(const QUrl& page, Failed failed) const {
    mOpen(page, std::move(failed));
}
