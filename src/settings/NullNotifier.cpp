/*
 * Both calls ignore their arguments and do nothing, so early messages vanish.
 */
#include "NullNotifier.h"

void NullNotifier::ShowMessage(const QString&) {
}

void NullNotifier::OpenUrl(const QUrl&) {
}
