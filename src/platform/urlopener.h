#pragma once
// Opens a file or an address in the desktop's program for it. Tests put a recorder
// in place of the desktop, so that nothing starts a viewer.
#include <QUrl>
#include <functional>

namespace UrlOpener {

using Opener = std::function<bool(const QUrl&)>;

// What the desktop (or the recorder in place) answered.
bool open(const QUrl& url);
// A null opener puts the desktop back.
void replace(Opener opener);

}  // namespace UrlOpener
