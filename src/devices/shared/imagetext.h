#pragma once
// Zero-terminated 8-bit texts in the fixed-size fields of the memory images: read
// within the field's width (a field without terminator ends at its last byte) and
// written cut to leave room for the terminator, never over the next field.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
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

// The letters of a text that a logger cannot hold, each once in the order met, joined
// by blanks: a logger keeps its texts as Latin-1. Empty when it holds them all.
inline QString UnstorableLetters(const QString& text)
{
    QStringList letters;
    QSet<uint> seen;
    for (const uint code : text.toUcs4()) {
        if (code <= 0xFF || seen.contains(code))
            continue;
        seen.insert(code);
        letters << QString::fromUcs4(&code, 1);
    }
    return letters.join(QLatin1Char(' '));
}

// A text the program itself writes into a logger in the interface language: the
// translation where the logger can hold it, else the English source.
inline QByteArray StorableText(const QString& translated, const char* source)
{
    return UnstorableLetters(translated).isEmpty() ? translated.toLatin1() : QByteArray(source);
}
