#include "ResultsLog.h"

QString ResultsLog::Text() const {
    QString text;
    for (const QString& m : mMessages) {
        text += m;
        text += QChar(13);
    }
    text += mBase;
    return text;
}
