// The failed-login counts of the user folder (".login-failures.dat"), which any
// account of a shared folder can write: read, counted on, stored and read again.
#include "fuzzkit.h"
#include "loginfailures.h"

#include <QFile>
#include <cstdlib>

namespace {
const QFileDevice::Permissions kMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void check(bool held)
{
    if (!held)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput(".login-failures.dat", fuzzkit::bytes(data, size));
    LoginFailures failures(path);
    failures.Load();
    const QStringList keys{LoginFailures::UnknownNameKey(QByteArray::fromHex("0123abcd")), QStringLiteral("admin"),
                           QStringLiteral("bob")};
    for (const QString& key : keys) {
        const int before = failures.OfKey(key).failures;
        check(before >= 0);
        failures.NextAttemptAt(key);
        failures.Failed(key);
        // A failure always counts, and never wraps a count round to no wait.
        const int after = failures.OfKey(key).failures;
        check(after >= 1 && after >= before);
        check(LoginFailures::DelaySeconds(after) >= LoginFailures::DelaySeconds(before));
        failures.NextAttemptAt(key);
    }
    failures.TakeHeld();
    if (failures.Save(kMode)) {
        // What was stored reads back as it was.
        LoginFailures again(path);
        again.Load();
        for (const QString& key : keys)
            check(again.OfKey(key).failures == failures.OfKey(key).failures);
        again.Succeeded(QStringLiteral("bob"));
        check(again.OfKey(QStringLiteral("bob")).failures == 0);
        again.Save(kMode);
    }
    QFile::remove(path);
    return 0;
}
