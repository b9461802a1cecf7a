#include "vendorserver.h"

#include <QtGlobal>

QString VendorServer::address()
{
    QString server = qEnvironmentVariable("BRELVANA_SERVER").trimmed();
    if (server.isEmpty())
        server = QStringLiteral(BRELVANA_DEFAULT_SERVER);
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

QString VendorServer::url(const QString& path)
{
    return address() + path;
}
