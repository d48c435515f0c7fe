#pragma once

#include "Notifier.h"

#include <QPointer>
#include <QWidget>

// The desktop's own message box and browser.
class QtNotifier : public Notifier {
public:
    explicit QtNotifier(QWidget* parent = nullptr);
    void ShowMessage(const QString& text) override;
    void OpenUrl(const QUrl& url) override;

private:
    QPointer<QWidget> mParent;
};
