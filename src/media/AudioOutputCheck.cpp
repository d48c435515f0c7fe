#include "AudioOutputCheck.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QString>
#include <QtDebug>

namespace {

QtMessageHandler sPrevious = nullptr;

// Only these two of the toolkit's lines go: the sound server that cannot be reached when the
// outputs are first looked for, and the line each sound gives once it has loaded.
bool SaysThereIsNoOutput(QtMsgType type, const QString& text) {
    return type == QtWarningMsg &&
           (text == QLatin1String("No audio device detected") ||
            text == QLatin1String("PulseAudioService: pa_context_connect() failed"));
}

void KeepNoOutputLinesOut(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!SaysThereIsNoOutput(type, text))
        sPrevious(type, context, text);
}

} // namespace

bool AudioOutputCheck::CheckOnce() {
    static const bool present = [] {
        sPrevious = qInstallMessageHandler(KeepNoOutputLinesOut);
        const bool found = !QMediaDevices::audioOutputs().isEmpty();
        if (found)
            qInstallMessageHandler(sPrevious);
        else
            qWarning("No audio output: the game plays silently.");
        return found;
    }();
    return present;
}
