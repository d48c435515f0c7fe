#pragma once

#include "Notifier.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Remembers the message boxes and the addresses asked for, in order.
class RecordingNotifier : public Notifier {
public:
    void ShowMessage(const QString& text) override { Messages << text; }
    void OpenUrl(const QUrl& url) override { Urls << url; }

    QStringList Messages;
    QList<QUrl> Urls;
};
