#pragma once
#include <QString>

// Address of the vendor server: scheme and host (and port), without a trailing "/".
// The build names it (BRELVANA_SERVER_URL); the environment variable BRELVANA_SERVER
// overrides it, which is how tests point the program at their own server.
class VendorServer
{
public:
    static QString address();
    // address() followed by an absolute path such as "/update.php?set=...".
    static QString url(const QString& path);
};
