// The coding of a logger's password as its image holds it.
#include "cmainapp.h"

namespace {
// Swap bits 0 and 7, then invert: its own inverse.
char codeByte(char in)
{
    const uchar b = uchar(in);
    const uchar swapped = uchar((b & 0x7E) | ((b & 0x01) << 7) | ((b & 0x80) >> 7));
    return char(~swapped);
}
}  // namespace

QByteArray CMainApp::EncodePassword(const QString& password)
{
    QByteArray bytes = password.toUtf8();
    for (char& c : bytes)
        c = codeByte(c);
    return bytes;
}

QString CMainApp::DecodePassword(const QByteArray& coded)
{
    QByteArray bytes = coded;
    for (char& c : bytes)
        c = codeByte(c);
    return QString::fromUtf8(bytes);
}
