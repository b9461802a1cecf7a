/*
 * Hashes bytes with SHA-256 through one libcrypto context, fed in parts by add() and finished by
 * result(), which also readies it for the next round. The static helpers run that cycle on a local
 * instance; ofFile() opens the folder first and hands its descriptor to ofFileIn(). An empty array
 * stands for a digest that could not be made.
 */
#include "bytedigest.h"

#include "descriptor.h"
#include "pathwalk.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

ByteDigest::ByteDigest() : m_context(EVP_MD_CTX_new()) { restart(); }

ByteDigest::~ByteDigest() { EVP_MD_CTX_free(m_context); }

void ByteDigest::restart()
{
    // The one context is reused for each round; where its allocation gave null, add() does nothing
    // and result() is empty.
    if (m_context)
        EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr);
}

void ByteDigest::add(const char* data, qint64 size)
{
    if (m_context && size > 0)
        EVP_DigestUpdate(m_context, data, size_t(size));
}

QByteArray ByteDigest::result()
{
    QByteArray out(kSize, '\0');
    unsigned int length = 0;
    if (!m_context || EVP_DigestFinal_ex(m_context, reinterpret_cast<unsigned char*>(out.data()), &length) != 1
        || length != unsigned(kSize))
        out.clear();
    // Finalizing spends the context, so it must be initialised again before more bytes are added.
    restart();
    return out;
}

QByteArray ByteDigest::of(const char* data, qint64 size)
{
    ByteDigest digest;
    digest.add(data, size);
    return digest.result();
}

QByteArray ByteDigest::of(const QByteArray& bytes) { return of(bytes.constData(), bytes.size()); }

ByteDigest::There ByteDigest::ofFileIn(int folder, const QByteArray& name, qint64 bound, qint64* size,
                                       QByteArray* digest)
{
    *size = -1;
    digest->clear();
    // O_NONBLOCK keeps a FIFO under the name from stalling the open; the fstat below then refuses
    // it as no regular file.
    const Descriptor::Held fd(
        ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return errno == ENOENT ? There::Nothing : There::Unread;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > bound)
        return There::Unread;
    ByteDigest sum;
    // Read in blocks of its own: a file as large as the bound never sits in memory.
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 taken = 0;
    for (;;) {
        const ssize_t n = ::read(fd.get(), block.data(), size_t(block.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return There::Unread;
        if (n == 0)
            break;
        taken += n;
        // The file may grow after the fstat: with a bound of 10, 8 bytes seen there and 12 read
        // here give Unread, and *size stays -1.
        if (taken > bound)
            return There::Unread;
        sum.add(block.constData(), n);
    }
    *size = taken;
    *digest = sum.result();
    return digest->isEmpty() ? There::Unread : There::Bytes;
}

ByteDigest::There ByteDigest::ofFile(const QString& path, qint64 bound, qint64* size, QByteArray* digest)
{
    *size = -1;
    digest->clear();
    const PathWalk::Split split = PathWalk::split(path);
    const QByteArray name = QFile::encodeName(split.name);
    // None of these can name a file in a folder, so they end here before the walk.
    if (name.isEmpty() || name == "." || name == "..")
        return There::Unread;
    PathWalk::Walked walked;
    const Descriptor::Held dir = PathWalk::folder(QFile::encodeName(split.folder), &walked);
    if (!dir.isOpen())
        return errno == ENOENT && walked.refused == PathWalk::Rule::Followed ? There::Nothing : There::Unread;
    return ofFileIn(dir.get(), name, bound, size, digest);
}
