#include "passwordhash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

#include <atomic>

namespace PasswordHash {

const int kDefaultIterations = 210000;

namespace {
struct Function {
    QString prefix;
    const EVP_MD* (*digest)();
    QCryptographicHash::Algorithm algorithm;
    int keyBytes;
};
// The first is the one new hashes take.
const Function kFunctions[] = {
    {QStringLiteral("pbkdf2-sha512"), EVP_sha512, QCryptographicHash::Sha512, 64},
    {QStringLiteral("pbkdf2-sha256"), EVP_sha256, QCryptographicHash::Sha256, 32},
};
const Function& kCurrent = kFunctions[0];
constexpr int kSaltBytes = 16;
// Bounds of an iteration count read back from a file: a damaged or hostile text
// must not stall the login.
constexpr int kMaxIterations = 10000000;
std::atomic<int> g_checks{0};
std::atomic<int> g_currentIterations{kDefaultIterations};

const Function* functionOf(const QString& stored)
{
    for (const Function& f : kFunctions)
        if (stored.startsWith(f.prefix + QLatin1Char('$')))
            return &f;
    return nullptr;
}

// The key QPasswordDigestor::deriveKeyPbkdf2 gives, made by libcrypto in about a third
// of its time (a login waits for it); by Qt where libcrypto fails (out of memory), so
// that a hash is never made of a key that was not derived.
QByteArray derive(const Function& f, const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(f.keyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                          salt.size(), iterations, f.digest(), key.size(),
                          reinterpret_cast<unsigned char*>(key.data())) == 1)
        return key;
    return QPasswordDigestor::deriveKeyPbkdf2(f.algorithm, utf8, salt, iterations, f.keyBytes);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // Constant time: every byte is looked at whatever the first difference.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}
}  // namespace

QString make(const QString& password, int iterations)
{
    if (password.isEmpty())
        return QString();
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    const QByteArray key = derive(kCurrent, password, salt, iterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kCurrent.prefix)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool isHash(const QString& stored) { return functionOf(stored) != nullptr; }

int currentIterations() { return g_currentIterations.load(); }

void setCurrentIterations(int iterations) { g_currentIterations = qMax(1, iterations); }

namespace {
struct Parsed {
    const Function* function = nullptr;
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// The parts of a stored hash; false when it is no hash that can ever verify.
bool parse(const QString& stored, Parsed* out)
{
    out->function = functionOf(stored);
    if (!out->function)
        return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    bool ok = false;
    out->iterations = parts.at(1).toInt(&ok);
    if (!ok || out->iterations < 1 || out->iterations > kMaxIterations)
        return false;
    out->salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    out->key = QByteArray::fromBase64(parts.at(3).toLatin1());
    return !out->salt.isEmpty() && out->key.size() == out->function->keyBytes;
}
}  // namespace

bool isOutdated(const QString& stored)
{
    Parsed p;
    if (!parse(stored, &p))
        return false;
    return p.function != &kCurrent || p.iterations < currentIterations();
}

bool isUsable(const QString& stored)
{
    Parsed p;
    return parse(stored, &p);
}

bool verify(const QString& stored, const QString& typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    Parsed p;
    if (typed.isEmpty() || !parse(stored, &p))
        return false;
    ++g_checks;
    return sameBytes(derive(*p.function, typed, p.salt, p.iterations), p.key);
}

void verifyNothing(const QString& typed)
{
    // A fixed salt and a key no derivation gives: the work of a check, never a match.
    static const QByteArray salt(kSaltBytes, '\x5a');
    static const QByteArray key(kCurrent.keyBytes, '\0');
    ++g_checks;
    volatile bool same = sameBytes(derive(kCurrent, typed, salt, currentIterations()), key);
    (void)same;
}

int checksMade() { return g_checks.load(); }

}  // namespace PasswordHash
