#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

// The key shared with the vendor server and with every other copy of the program:
// it seals the certificate update queries and the stored template-tab password.
// Set at build time (CMake cache variable BRELVANA_CIPHER_KEY); the default is the
// value every released copy uses, so changing it breaks both.
#ifndef BRELVANA_CIPHER_KEY
#define BRELVANA_CIPHER_KEY 0x3A7F1C92D4E5B608ULL
#endif

// Short tamper-evident cipher text of a text under a 64-bit key. The wire form
// (version 3, flags, XOR-chained block with random byte, CRC-16 and optional qCompress
// data, Base64 text) is what the vendor server opens, so it must stay byte-exact.
class SimpleCrypt
{
public:
    enum CompressionMode { PackWhenSmaller = 0, PackAlways = 1, PackNever = 2 };
    enum IntegrityProtectionMode { IntegrityNone = 0, IntegrityCrc16 = 1, IntegritySha1 = 2 };
    enum Error { CryptOk = 0, CryptNoKey = 1, CryptBadVersion = 2, CryptCorrupt = 3 };
    enum CryptoFlag { CipherNone = 0x00, CipherCompressed = 0x01, CipherCrc16 = 0x02, CipherSha1 = 0x04 };
    // The longest plain text a sealed text may unpack to.
    static constexpr quint32 kMaxPlainBytes = 1u << 20;

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    void setKey(quint64 key);
    bool hasKey() const { return !keyBytes.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { packMode = mode; }
    CompressionMode compressionMode() const { return packMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { integrityMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return integrityMode; }
    Error lastError() const { return errorState; }

    QByteArray encryptToByteArray(const QByteArray& plain);
    QByteArray encryptToByteArray(const QString& plain);
    QString encryptToString(const QString& plain);
    QString encryptToString(const QByteArray& plain);

    QByteArray decryptToByteArray(const QByteArray& cipher);
    QByteArray decryptToByteArray(const QString& cipher);
    QString decryptToString(const QString& cipher);
    QString decryptToString(const QByteArray& cipher);

    // CRC-16/X-25 (reflected 0x1021, init and final XOR 0xFFFF) used as integrity block.
    static quint16 crc16(const QByteArray& data);

    // Tests pin the random byte to get known cipher bytes; -1 draws a new one per call.
    void setFixedRandomByte(int value) { fixedRandom = value; }

private:
    void splitKey();

    quint64 key = 0;
    QVector<char> keyBytes;
    CompressionMode packMode = PackWhenSmaller;
    IntegrityProtectionMode integrityMode = IntegrityCrc16;
    Error errorState = CryptOk;
    int fixedRandom = -1;
};
