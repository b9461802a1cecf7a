#pragma once
// Document links of the configuration tab. A serial from a logger image or a text
// field only ever becomes one percent-encoded path segment of the vendor server's
// address, and the anchor text is escaped, so a label never links anywhere else.
#include <QString>
#include <QUrl>

class QLabel;

class VendorLink
{
public:
    // The vendor server: the build constant unless BRELVANA_SERVER names another.
    static QUrl server();
    // A serial that may stand in a document path: letters, digits and '-' only.
    static bool isSafeSerial(const QString& serial);
    // The server address followed by the given (already encoded) path.
    static QUrl document(const QString& encodedPath);
    static QString encode(const QString& segment);
    // The calibration certificate of a serial: ".../Brelvana/calCert/CalCert_<serial>_Latest.pdf".
    static QUrl calCertificate(const QString& serial);
    // The statement of accuracy of a serial, in the folder of its production year
    // (third character: '9' 2019, else 2010 + its hexadecimal value, 2010 unreadable).
    static QUrl statementOfAccuracy(const QString& serial);
    static int productionYear(const QString& serial);
    // "<a href=...>text</a>" for a link on the vendor host, else the escaped text.
    static QString anchor(const QUrl& target, const QString& text);
    // The quality-report anchor: the year folder by character 2 of the image serial,
    // the file by the recording's serial.
    static QString qualityReport(const QString& serialImage, const QString& serial);
    // The latest calibration report of a serial.
    static QString calibrationReport(const QString& serial);
    // The statement of accuracy: "BrelvanaStatementOfAccuracy_<model>.pdf"; with
    // perSerial the model part becomes the serial and the folder its production year.
    static QString statementOfAccuracy(const QString& serial, const QString& model, bool perSerial);
    // Its address; a serial that cannot name a file takes the model's general statement.
    static QUrl statementOfAccuracyUrl(const QString& serial, const QString& model, bool perSerial);
    // The production number (characters 2-3, hexadecimal) of a serial; -1 when none.
    static int productionNumber(const QString& serial);
    // Rich text, selectable and keyboard/mouse accessible; a link activated is handed to
    // the desktop, and a desktop that cannot open it is reported.
    static void show(QLabel* label, const QString& html);
};
