#include "urlopener.h"

#include <QDesktopServices>

namespace {
UrlOpener::Opener& current()
{
    static UrlOpener::Opener opener;
    return opener;
}
}  // namespace

bool UrlOpener::open(const QUrl& url)
{
    if (current())
        return current()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::replace(Opener opener) { current() = std::move(opener); }
