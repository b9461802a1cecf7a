#pragma once
#include <QByteArray>
#include <QtGlobal>

struct evp_md_ctx_st;

// The SHA-256 of bytes given in parts, as libcrypto makes it (with the processor's SHA
// instructions where it has them: a draft of a megabyte costs well under a millisecond).
// What proves a file holds the bytes an act placed, whatever its inode.
class ByteDigest
{
public:
    static constexpr int kSize = 32;

    ByteDigest();
    ~ByteDigest();
    ByteDigest(const ByteDigest&) = delete;
    ByteDigest& operator=(const ByteDigest&) = delete;

    void add(const char* data, qint64 size);
    void add(const QByteArray& bytes) { add(bytes.constData(), bytes.size()); }
    // The digest of what was added since the start (or the last result()); it starts anew.
    QByteArray result();
    void restart();

    static QByteArray of(const QByteArray& bytes);
    static QByteArray of(const char* data, qint64 size);

    // The digest and size of the plain file name in the folder open as folder (not
    // followed, opened non-blocking, read up to bound bytes): Nothing where no file has
    // the name, Unread where something else is there or it cannot be read whole.
    enum class There { Bytes, Nothing, Unread };
    static There ofFileIn(int folder, const QByteArray& name, qint64 bound, qint64* size, QByteArray* digest);
    // The same for the file at path, reached as a file the user picks to read is.
    static There ofFile(const QString& path, qint64 bound, qint64* size, QByteArray* digest);

private:
    evp_md_ctx_st* m_context;
};
