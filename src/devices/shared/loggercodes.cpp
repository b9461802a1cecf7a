/*
 * Codes and decodes a password byte by byte with one self-inverse step, and turns text into pairs
 * of hexadecimal digits and back; nothing is kept between calls.
 */
#include "loggercodes.h"

namespace {
// Swap bits 0 and 7, then invert: its own inverse.
char codeByte(char in)
{
    const uchar b = uchar(in);
    // 0x41 becomes 0xC0 by the exchange and 0x3F once inverted; the same step turns 0x3F into 0xBE
    // and then 0x41 again.
    const uchar swapped = uchar((b & 0x7E) | ((b & 0x01) << 7) | ((b & 0x80) >> 7));
    return char(~swapped);
}
}  // namespace

QByteArray LoggerCodes::EncodePassword(const QString& password)
{
    QByteArray bytes = password.toUtf8();
    for (char& c : bytes)
        c = codeByte(c);
    return bytes;
}

QString LoggerCodes::DecodePassword(const QByteArray& coded)
{
    QByteArray bytes = coded;
    for (char& c : bytes)
        c = codeByte(c);
    return QString::fromUtf8(bytes);
}

QString LoggerCodes::Convert2AsciiCode(const QString& text)
{
    QString hex;
    for (const QChar c : text)
        hex += QStringLiteral("%1").arg(c.unicode() <= 0xFF ? c.unicode() : 0, 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

QString LoggerCodes::ConvertCode2Ascii(const QString& hexText)
{
    QString text;
    // An odd last digit is read alone, so "4" gives the character 0x04.
    for (int i = 0; i < hexText.size(); i += 2) {
        bool ok = false;
        const uint value = hexText.mid(i, 2).toUInt(&ok, 16);
        text += QChar(ok ? value : 0);
    }
    return text;
}
