#pragma once
// Zero-terminated 8-bit texts in the fixed-size fields of the memory images: read
// within the field's width (a field without terminator ends at its last byte) and
// written cut to leave room for the terminator, never over the next field.
#include <QByteArray>
#include <cstring>

template <size_t N>
QByteArray ReadImageText(const char (&field)[N])
{
    const void* nul = std::memchr(field, 0, N);
    const size_t len = nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : N;
    return QByteArray(field, static_cast<int>(len));
}

template <size_t N>
void WriteImageText(char (&field)[N], const QByteArray& text)
{
    // Cut at an embedded NUL too: the logger stops reading there anyway.
    const int nul = text.indexOf('\0');
    const size_t len = qMin(static_cast<size_t>(nul < 0 ? text.size() : nul), N - 1);
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), len);
}
