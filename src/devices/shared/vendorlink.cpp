/*
 * Builds addresses under the one server address and shows them in labels; a target becomes a
 * clickable link only when it lies on that same server, otherwise just its escaped text is left.
 */
#include "vendorlink.h"

#include "vendorserver.h"

#include <QLabel>

QUrl VendorLink::server()
{
    return QUrl(VendorServer::address());
}

bool VendorLink::isSafeSerial(const QString& serial)
{
    if (serial.isEmpty() || serial.size() > 16)
        return false;
    for (const QChar c : serial) {
        // Plain ASCII ranges, so accented letters and other scripts' digits are refused: "AB-12"
        // passes, "AB/12" fails at the slash.
        const ushort u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

QString VendorLink::encode(const QString& segment)
{
    // A slash inside the segment is encoded too: "a/b" gives "a%2Fb", still one path segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

QUrl VendorLink::document(const QString& encodedPath)
{
    QString base = server().toString(QUrl::FullyEncoded);
    // The path brings its own leading slash; one left here would double it.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + encodedPath, QUrl::StrictMode);
}

QString VendorLink::anchor(const QUrl& target, const QString& text)
{
    const QUrl host = server();
    // An unwritten port reads as -1, so an explicit :443 does not match an address without one.
    const bool onVendorHost = target.isValid() && !host.host().isEmpty() && target.host() == host.host() &&
                              target.scheme() == host.scheme() && target.port() == host.port() &&
                              (target.scheme() == QLatin1String("https") || target.scheme() == QLatin1String("http"));
    if (!onVendorHost)
        return text.toHtmlEscaped();
    // Both places are filled in one pass, so a "%20" in the address is not taken for a
    // placeholder.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

void VendorLink::show(QLabel* label, const QString& html)
{
    label->show();
    label->setText(html);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(true);
}
