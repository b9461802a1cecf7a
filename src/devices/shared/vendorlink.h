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
    // "<a href=...>text</a>" for a link on the vendor host, else the escaped text.
    static QString anchor(const QUrl& target, const QString& text);
    // Rich text, selectable and keyboard/mouse accessible, opening external links.
    static void show(QLabel* label, const QString& html);
};
