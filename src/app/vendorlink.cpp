/*
 * Builds the addresses of a logger's documents from its serial or model and turns them into rich
 * text for labels. Pieces that vary are encoded, document() sets the finished path behind the
 * server address, and anchor() makes a link of it only if it lies on that server. show() puts such
 * text on a label and hands an activated link to the desktop. Nothing is kept between calls except
 * a property on the label.
 */
#include "vendorlink.h"

#include "desktopopen.h"
#include "vendorserver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVariant>

QUrl VendorLink::server()
{
    return QUrl(VendorServer::address());
}

bool VendorLink::isSafeSerial(const QString& serial)
{
    if (serial.isEmpty() || serial.size() > 16)
        return false;
    for (const QChar c : serial) {
        // Comparing code units with ASCII ranges refuses letters and digits of other scripts as
        // well as '/', '.' and '%'.
        const ushort u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

QString VendorLink::encode(const QString& segment)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

QUrl VendorLink::document(const QString& encodedPath)
{
    QString base = server().toString(QUrl::FullyEncoded);
    // The path brings its own leading slash, so a slash left at the end of the base would double
    // it.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Strict parsing leaves a malformed address invalid instead of repairing it, and anchor() then
    // gives no link.
    return QUrl(base + encodedPath, QUrl::StrictMode);
}

QUrl VendorLink::calCertificate(const QString& serial)
{
    return document(QStringLiteral("/Brelvana/calCert/") + encode(QStringLiteral("CalCert_") + serial +
                                                                   QStringLiteral("_Latest.pdf")));
}

int VendorLink::productionYear(const QString& serial)
{
    if (serial.size() < 3)
        return 2010;
    const QChar c = serial.at(2);
    if (c == QLatin1Char('9'))
        return 2019;
    bool ok = false;
    // 'A' gives 2010 + 10 = 2020 and 'F' gives 2025; a character such as 'G' fails the conversion
    // and gives 2010.
    const int value = QString(c).toInt(&ok, 16);
    return ok ? 2010 + value : 2010;
}

QUrl VendorLink::statementOfAccuracy(const QString& serial)
{
    // Built from its parts: the serial is one encoded segment, never text to replace in.
    return document(QStringLiteral("/Quelvo/%1/").arg(productionYear(serial), 4, 10, QLatin1Char('0')) +
                    encode(QStringLiteral("QuelvoStatementOfAccuracy_") + serial + QStringLiteral(".pdf")));
}

QString VendorLink::anchor(const QUrl& target, const QString& text)
{
    const QUrl host = server();
    // port() is -1 when an address names none, so a target that spells out the default port does
    // not match a server address that omits it.
    const bool onVendorHost = target.isValid() && !host.host().isEmpty() && target.host() == host.host() &&
                              target.scheme() == host.scheme() && target.port() == host.port() &&
                              (target.scheme() == QLatin1String("https") || target.scheme() == QLatin1String("http"));
    if (!onVendorHost)
        return text.toHtmlEscaped();
    // Both values go into one arg() call: with two calls, a "%2F" in the address would be taken
    // for the place of the text.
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
    // The label opens its link itself, so a desktop that cannot open it is reported.
    label->setOpenExternalLinks(false);
    static const char* const kOpensLinks = "vendorLinkOpensLinks";
    // show() may run again for the same label, and a second connection would open each link twice.
    if (!label->property(kOpensLinks).toBool()) {
        label->setProperty(kOpensLinks, true);
        QObject::connect(label, &QLabel::linkActivated, label, [label](const QString& link) {
            DesktopOpen::Open(label->window(), QUrl(link, QUrl::StrictMode));
        });
    }
}

QString VendorLink::qualityReport(const QString& serialImage, const QString& serial)
{
    QString year = QStringLiteral("2018");
    if (serialImage.size() > 2) {
        static const char* const years[] = {"2019", "2020", "2021", "2022", "2023", "2024", "2025"};
        // The position in this text picks the year: '9' is at 0 and gives 2019, 'C' is at 3 and
        // gives 2022. Other characters, lower case included, keep 2018.
        const int i = QStringLiteral("9ABCDEF").indexOf(serialImage.at(2));
        if (i >= 0)
            year = QLatin1String(years[i]);
    }
    // The link reads as the form's own caption of the label.
    const QString text = QCoreApplication::translate("MainWindow", "Quality Report");
    if (!isSafeSerial(serial))
        return text.toHtmlEscaped();
    return anchor(document(QStringLiteral("/Quelvo/%1/QualityReport_%2.pdf").arg(year, encode(serial))), text);
}

QString VendorLink::calibrationReport(const QString& serial)
{
    const QString text = QCoreApplication::translate("MainWindow", "Calibration Report");
    if (!isSafeSerial(serial))
        return text.toHtmlEscaped();
    return anchor(document(QStringLiteral("/Brelvana/calCert/CalCert_%1_Latest.pdf").arg(encode(serial))), text);
}

QUrl VendorLink::statementOfAccuracyUrl(const QString& serial, const QString& model, bool perSerial)
{
    QString folder = QStringLiteral("calCert");
    QString file = model;
    // A serial that fails a test here leaves the general folder and the model as file name; the
    // length test also guards at(2).
    if (perSerial && isSafeSerial(serial) && serial.size() > 2) {
        const QChar c = serial.at(2);
        const int year = c == QLatin1Char('8')   ? 2018
                         : c == QLatin1Char('9') ? 2019
                                                 : 2010 + QString(c).toInt(nullptr, 16);
        folder = QString::asprintf("%04d", year);
        file = serial;
    }
    return document(QStringLiteral("/Quelvo/%1/BrelvanaStatementOfAccuracy_%2.pdf").arg(folder, encode(file)));
}

QString VendorLink::statementOfAccuracy(const QString& serial, const QString& model, bool perSerial)
{
    return anchor(statementOfAccuracyUrl(serial, model, perSerial), QStringLiteral("Statement of Accuracy"));
}

int VendorLink::productionNumber(const QString& serial)
{
    bool ok = false;
    // "12AF7" gives "AF", which is 175. A three-character serial still leaves one readable digit
    // here, which the length test below turns into -1.
    const int v = serial.mid(2, 2).toInt(&ok, 16);
    return ok && serial.size() >= 4 ? v : -1;
}
