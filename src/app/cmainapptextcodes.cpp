// Texts as code bytes: the CJK phrase code table's look-ups and the hexadecimal
// converters.
#include "cmainapp.h"

int CMainApp::PopulateChineseCodes(const QString& phrase, const QString& hexText)
{
    QByteArray bytes;
    Convert2gb18030(hexText, bytes);
    chineseCodesStruct row;
    row.phrase = phrase;
    row.codes = bytes.left(bytes.indexOf('\0'));  // an empty hex part ends the codes there
    chineseCodes.append(row);
    return chineseCodes.size();
}

QString CMainApp::Convert2gb18030(const QString& hexText, QByteArray& out)
{
    out.clear();
    const QStringList parts = hexText.split(' ');
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        out.append(static_cast<char>(ok ? value & 0xFF : 0));
    }
    out.append('\0');
    return QString::fromUtf8(out.constData());
}

QString CMainApp::GetChineseCodes(const QString& text, QByteArray& out) const
{
    for (const chineseCodesStruct& row : chineseCodes) {
        if (text.startsWith(row.phrase)) {
            out = row.codes;
            out.append('\0');
            return row.phrase;
        }
    }
    return QString();
}

QString CMainApp::GetChineseStringCodes(const QString& text) const
{
    for (const chineseCodesStruct& row : chineseCodes) {
        if (text.startsWith(row.phrase))
            return QString::fromLatin1(row.codes.toHex().toUpper());
    }
    return QStringLiteral(">NoStr<");
}

int CMainApp::GetChineseStringCodesLength(const QByteArray& bytes)
{
    const int zero = bytes.left(128).indexOf('\0');
    return zero >= 0 ? zero : qMin(128, bytes.size());
}

QString CMainApp::Convert2AsciiCodeByte(const QString& text, QByteArray& out)
{
    // The buffer grows with the text: a long label can no longer run past its end.
    QString spaced;
    const QString hex = Convert2AsciiCode(text);
    for (int i = 0; i < hex.size(); i += 2)
        spaced += hex.midRef(i, 2) + QLatin1Char(' ');
    Convert2gb18030(spaced, out);
    return spaced;
}
