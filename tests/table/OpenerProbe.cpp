#include "DesktopOpener.h"
#include "SyscallFilter.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

// The game in small for the opener's end tests: opens a page through the desktop's opener, then
// ends as the first argument says once the file named second exists (the opener has the page):
// "return" from main, destroying the application with the opener still running; "exit" without
// destroying anything; or "wait" until a signal ends it. With "no-pidfd" after the page, it runs
// as on a kernel that has no pidfd_open.
int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[4], "no-pidfd") == 0) {
        if (!SyscallFilter::Fail({SYS_pidfd_open}, ENOSYS) ||
            ::syscall(SYS_pidfd_open, ::getpid(), 0) >= 0) {
            std::fputs("cannot refuse pidfd_open here\n", stderr);
            return 77;
        }
    } else if (argc != 4) {
        return 2;
    }
    QApplication app(argc, argv);
    const char* how = argv[1];
    const QString ran = QString::fromLocal8Bit(argv[2]);
    DesktopOpener::Open(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[3])),
                        [] { std::fputs("the opener failed\n", stderr); });
    if (std::strcmp(how, "wait") != 0) {
        auto* look = new QTimer(&app);
        QObject::connect(look, &QTimer::timeout, [&] {
            if (!QFile::exists(ran))
                return;
            if (std::strcmp(how, "exit") == 0)
                std::exit(0);
            app.quit();
        });
        look->start(10);
    }
    return app.exec();
}
