#pragma once

#include <QUrl>

#include <concepts>
#include <functional>
#include <utility>

// Asks the desktop to open a page in the web browser. The desktop may say at once that it cannot
// (no browser), or only later, from the event loop, once its opener has ended: either way the
// failure callback of that opening runs.
class PageOpener {
public:
    // Runs at most once, when the desktop reports that the page could not be opened.
    using Failed = std::function<void()>;

    PageOpener() = default;
    // An opener whose failure may come later: it keeps `failed` until it knows.
    template <std::invocable<const QUrl&, Failed> Open>
    PageOpener(Open open) : mOpen(std::move(open)) {}
    // An opener that answers at once: false when the desktop could not open the page.
    template <std::predicate<const QUrl&> Open>
    PageOpener(Open open)
        : mOpen([open = std::move(open)](const QUrl& page, const Failed& failed) mutable {
              if (!open(page))
                  failed();
          }) {}

    void Open(const QUrl& page, Failed failed) const;

private:
    std::function<void(const QUrl&, Failed)> mOpen;
};
