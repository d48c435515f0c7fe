/*
 * Points the producer's web address at the bundled help page.
 */
#include "Producer.h"

#include "GameFolder.h"

namespace Producer {

QUrl WebUrl() {
    return GameFolder::HelpPageUrl();
}

} // namespace Producer
