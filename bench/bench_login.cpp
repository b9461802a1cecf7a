// One login attempt for a name the users file holds and for one it does not, so
// that their times can be set side by side: a refusal must not tell which names
// exist. Run by hand: build/bench_login --benchmark_repetitions=5
// (in a temporary HOME; the users' passwords are hashed as the program hashes them).
//
// KnownName: the right password of an active user.
// KnownNameWrongPassword: a wrong password for that user.
// UnknownName: a name no user has.
// InactiveName: the right password of an inactive user.
// OlderFormWrongPassword: a wrong password for a user whose hash an older version
// made (HMAC-SHA256, 20,000 iterations).
// LibcryptoKey: the current form's key alone (PBKDF2-HMAC-SHA512 at the current count)
// by libcrypto's PKCS5_PBKDF2_HMAC, the leanest implementation of the same key: a
// login's baseline. QtKey: the same key by QPasswordDigestor, as logins made it before.
// For ratios measured side by side: --benchmark_enable_random_interleaving=true
// --benchmark_repetitions=9.
#include "clock.h"
#include "cuseradmin.h"
#include "passwordhash.h"

#include <QCoreApplication>
#include <QPasswordDigestor>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <memory>

namespace {
std::unique_ptr<CUserAdmin> g_store;

CUserAdmin* store()
{
    if (g_store)
        return g_store.get();
    g_store.reset(new CUserAdmin);
    for (const char* name : {"jdoe", "idle"}) {
        userAdminStruct r;
        r.userName = QString::fromLatin1(name);
        r.firstName = QStringLiteral("J");
        r.lastName = QStringLiteral("Doe");
        r.password = PasswordHash::make(QStringLiteral("Pass99x"));
        r.employeeNumber = QString::number(g_store->activeUsers.size());
        r.accountExpiry = Clock::now().addYears(1);
        r.passwordRenewal = Clock::now().date().addDays(100);
        r.flags = qint16(name == QLatin1String("jdoe") ? 0x8002 : 0x0002);
        g_store->activeUsers.append(r);
    }
    // The form an older version stored: cheaper to check than the current one.
    userAdminStruct old = g_store->activeUsers.first();
    old.userName = QStringLiteral("old");
    const QByteArray salt(16, '\x21');
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "Pass99x", salt, 20000, 32);
    old.password = QStringLiteral("pbkdf2-sha256$20000$%1$%2").arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
    old.employeeNumber = QString::number(g_store->activeUsers.size());
    g_store->activeUsers.append(old);
    return g_store.get();
}

void attempt(benchmark::State& state, const char* name, const char* password)
{
    CUserAdmin* ua = store();
    const QString n = QString::fromLatin1(name), p = QString::fromLatin1(password);
    for (auto _ : state)
        benchmark::DoNotOptimize(ua->CheckUserAdminAccess(n, p));
}

// The key of the current form, derived alone.
const QByteArray kSalt(16, '\x37');

void LibcryptoKey(benchmark::State& state)
{
    const QByteArray password("Pass99x");
    unsigned char key[64];
    for (auto _ : state) {
        if (PKCS5_PBKDF2_HMAC(password.constData(), password.size(),
                              reinterpret_cast<const unsigned char*>(kSalt.constData()), kSalt.size(),
                              PasswordHash::kDefaultIterations, EVP_sha512(), sizeof key, key) != 1) {
            state.SkipWithError("no key");
            break;
        }
        benchmark::DoNotOptimize(key);
    }
}

void QtKey(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, "Pass99x", kSalt,
                                                                    PasswordHash::kDefaultIterations, 64));
}

void KnownName(benchmark::State& state) { attempt(state, "jdoe", "Pass99x"); }
void KnownNameWrongPassword(benchmark::State& state) { attempt(state, "jdoe", "Pass99y"); }
void UnknownName(benchmark::State& state) { attempt(state, "nobody", "Pass99x"); }
void InactiveName(benchmark::State& state) { attempt(state, "idle", "Pass99x"); }
void OlderFormWrongPassword(benchmark::State& state) { attempt(state, "old", "Pass99y"); }
}  // namespace

BENCHMARK(KnownName)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(KnownNameWrongPassword)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(UnknownName)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(InactiveName)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OlderFormWrongPassword)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(LibcryptoKey)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(QtKey)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_store.reset();
    return 0;
}
