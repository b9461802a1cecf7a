/*
 * Seals short texts under a 64-bit key and opens them again. Sealing compresses the data if asked,
 * puts a check value and then a random byte in front, chains the block by XOR with the key bytes,
 * and adds two header bytes in clear. Opening undoes these steps in reverse, guided by the flags
 * in the header and not by the object's own modes. Failures return empty data and leave their
 * reason in errorState, which every call that seals or opens sets anew. A key must be set before
 * either direction works.
 */
#include "simplecrypt.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QRandomGenerator>

// Leaves keyBytes empty, which is the mark for "no key": sealing and opening fail with CryptNoKey
// until setKey() is called.
SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(quint64 k) : key(k)
{
    splitKey();
}

void SimpleCrypt::setKey(quint64 k)
{
    key = k;
    splitKey();
}

// Lowest byte first, by shifts, so the order is the same on every processor: key
// 0x0102030405060708 gives keyBytes[0] = 0x08 and keyBytes[7] = 0x01.
void SimpleCrypt::splitKey()
{
    keyBytes.clear();
    keyBytes.resize(8);
    for (int i = 0; i < 8; ++i)
        keyBytes[i] = static_cast<char>((key >> (8 * i)) & 0xFF);
}

quint16 SimpleCrypt::crc16(const QByteArray& data)
{
    return qChecksum(data.constData(), static_cast<uint>(data.size()));
}

QByteArray SimpleCrypt::encryptToByteArray(const QString& plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray& plain)
{
    if (keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        errorState = CryptNoKey;
        return QByteArray();
    }

    QByteArray data = plain;
    char flags = CipherNone;
    if (packMode == PackAlways) {
        data = qCompress(data, 9);
        flags |= CipherCompressed;
    } else if (packMode == PackWhenSmaller) {
        // qCompress puts a four-byte length before its data, so a short text often grows. It is
        // then kept as it is, and the flag stays clear so that opening does not unpack it.
        const QByteArray packed = qCompress(data, 9);
        if (packed.size() < data.size()) {
            data = packed;
            flags |= CipherCompressed;
        }
    }

    QByteArray integrity;
    if (integrityMode == IntegritySha1) {
        // Taken over the data as packed, so opening can check it before it unpacks anything.
        integrity = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
        flags |= CipherSha1;
    } else if (integrityMode == IntegrityCrc16) {
        const quint16 crc = crc16(data);
        integrity.append(static_cast<char>(crc >> 8));
        integrity.append(static_cast<char>(crc & 0xFF));
        flags |= CipherCrc16;
    }

    const char random = fixedRandom >= 0 ? static_cast<char>(fixedRandom & 0xFF)
                                         : static_cast<char>(QRandomGenerator::global()->generate() & 0xFF);
    // The random byte goes first because the chain carries it into every later byte: the same text
    // sealed twice usually looks different throughout.
    QByteArray block = QByteArray(1, random) + integrity + data;

    char prev = 0;
    for (int i = 0; i < block.size(); ++i) {
        // prev is the cipher byte just written. With key bytes 0x08, 0x07 and block 0x41, 0x42,
        // the first becomes 0x41 ^ 0x08 = 0x49 and the second 0x42 ^ 0x07 ^ 0x49 = 0x0C.
        block[i] = static_cast<char>(block.at(i) ^ keyBytes.at(i % 8) ^ prev);
        prev = block.at(i);
    }

    QByteArray result;
    result.append(char(3));
    result.append(flags);
    result.append(block);
    errorState = CryptOk;
    return result;
}

QString SimpleCrypt::encryptToString(const QString& plain)
{
    return encryptToString(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(const QByteArray& plain)
{
    // A failed call gives an empty string. An empty plain text does not, since the header and
    // random byte are still there.
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QByteArray SimpleCrypt::decryptToByteArray(const QString& cipher)
{
    return decryptToByteArray(QByteArray::fromBase64(cipher.toLatin1()));
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray& cipher)
{
    if (keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        errorState = CryptNoKey;
        return QByteArray();
    }
    // Two header bytes and the random byte are the least a sealed text can have.
    if (cipher.size() < 3) {
        // A cut-off text is a failure the caller can see, not the last call's state.
        errorState = CryptCorrupt;
        return QByteArray();
    }
    if (cipher.at(0) != char(3)) {
        errorState = CryptBadVersion;
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }

    const char flags = cipher.at(1);
    QByteArray block = cipher.mid(2);
    char prev = 0;
    for (int i = 0; i < block.size(); ++i) {
        // Keep the cipher byte before it is overwritten, as the next step needs it: 0x0C ^ 0x49 ^
        // 0x07 gives back 0x42.
        const char c = block.at(i);
        block[i] = static_cast<char>(c ^ prev ^ keyBytes.at(i % 8));
        prev = c;
    }
    block.remove(0, 1);  // the random byte

    if (flags & CipherCrc16) {
        if (block.size() < 2) {
            errorState = CryptCorrupt;
            return QByteArray();
        }
        // Without the quint8 casts a byte of 0x80 or more would be sign-extended where char is
        // signed, and spoil the sum.
        const quint16 stored = static_cast<quint16>((quint8(block.at(0)) << 8) | quint8(block.at(1)));
        block.remove(0, 2);
        if (crc16(block) != stored) {
            errorState = CryptCorrupt;
            return QByteArray();
        }
    } else if (flags & CipherSha1) {
        if (block.size() < 20) {
            errorState = CryptCorrupt;
            return QByteArray();
        }
        const QByteArray stored = block.left(20);
        block.remove(0, 20);
        if (QCryptographicHash::hash(block, QCryptographicHash::Sha1) != stored) {
            errorState = CryptCorrupt;
            return QByteArray();
        }
    }

    if (flags & CipherCompressed) {
        // qCompress turns empty data into four zero bytes, and qUncompress returns empty both for
        // that and for an error. This tells the two apart.
        const bool emptyPlain = block.size() >= 4 && block.left(4) == QByteArray(4, '\0');
        // qUncompress takes the size the text declares and allocates it first: a
        // damaged text could ask for up to 2 GiB. What this program seals is short.
        const quint32 declared = block.size() >= 4 ? (quint32(quint8(block.at(0))) << 24 | quint32(quint8(block.at(1))) << 16
                                                      | quint32(quint8(block.at(2))) << 8 | quint32(quint8(block.at(3))))
                                                   : 0;
        if (declared > kMaxPlainBytes) {
            errorState = CryptCorrupt;
            return QByteArray();
        }
        block = qUncompress(block);
        if (block.isEmpty() && !emptyPlain) {
            errorState = CryptCorrupt;
            return QByteArray();
        }
    }

    errorState = CryptOk;
    return block;
}

QString SimpleCrypt::decryptToString(const QString& cipher)
{
    // Empty text can mean a failure or a sealed empty text; lastError() decides which.
    return QString::fromUtf8(decryptToByteArray(cipher));
}

QString SimpleCrypt::decryptToString(const QByteArray& cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}
