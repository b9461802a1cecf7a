#pragma once
// The codings a logger's image and its PDF hold: the password as the image keeps it,
// and a text as the hexadecimal codes of its Latin-1 bytes (the labels of a PDF whose
// texts are written as codes). Format code: the drivers call it by this name, the
// application object offers it under its own (CMainApp::EncodePassword).
#include <QByteArray>
#include <QString>

class LoggerCodes
{
public:
    // The coded bytes of the password's UTF-8 form: each byte's bits 0 and 7 exchanged,
    // then all bits inverted. An empty password gives an empty array.
    static QByteArray EncodePassword(const QString& password);
    // The same step on each byte, the result read as UTF-8: decoding the coding of a
    // password gives it again.
    static QString DecodePassword(const QByteArray& coded);
    // Two upper-case hexadecimal digits per character (0 for one past Latin-1).
    static QString Convert2AsciiCode(const QString& text);
    // The inverse: each pair of digits one character (0 where they are no number).
    static QString ConvertCode2Ascii(const QString& hexText);
};
