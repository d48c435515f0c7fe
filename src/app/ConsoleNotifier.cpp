#include "ConsoleNotifier.h"

#include "MessageText.h"

#include <cstdio>

void ConsoleNotifier::ShowMessage(const QString& text) {
    // Written straight to the stream: at exit() the toolkit's message handling may be gone.
    const QByteArray line = MessageText::WithLineBreaks(text).toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}
