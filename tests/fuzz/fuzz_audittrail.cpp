// The audit trail: the spool of entries a former run could not write (one entry file
// of the spool, and the whole spool an earlier version kept; replayed at start, only
// into the audit folder's day files) and a day file read back.
#include "auditspool.h"
#include "clock.h"
#include "cuseradmin.h"
#include "fuzzkit.h"
#include "spoolfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdlib>

namespace {
// Whatever the spool names, only the users file, the spool and day files may exist
// in the audit folder, and nothing may appear beside it.
void checkNothingWrittenElsewhere(const QString& home, const QString& auditFolder)
{
    static const QRegularExpression allowed(QStringLiteral("^(\\.ua\\.bin|\\.audit-pending\\.dat|\\.QuelvoManagerAudit-\\d{6}\\.txt)$"));
    for (const QFileInfo& f : QDir(auditFolder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!allowed.match(f.fileName()).hasMatch())
            std::abort();
    for (const QFileInfo& f : QDir(home).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (f.fileName() != QLatin1String(".QuelvoManagerUA"))
            std::abort();
    static const QStringList top{"home", "config", "data", "cache", "Volumes", "runtime", "spool"};
    for (const QFileInfo& f : QDir(fuzzkit::folder()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!top.contains(f.fileName()))
            std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzkit::bytes(data, size);
    Clock::pin(QDateTime(QDate(2026, 12, 10), QTime(14, 5, 9)));
    const QString home = QDir::homePath();
    const QString auditFolder = home + "/.QuelvoManagerUA";
    QDir(auditFolder).removeRecursively();
    QDir().mkpath(auditFolder);
    // Names in the spool may be relative: they resolve inside the audit folder.
    QDir::setCurrent(auditFolder);
    fuzzkit::writeInput("spool", input);
    QFile::copy(fuzzkit::folder() + "/spool", auditFolder + "/.audit-pending.dat");
    QDir(SpoolFolder::path()).removeRecursively();
    AuditSpool::make();
    QFile::copy(fuzzkit::folder() + "/spool", SpoolFolder::path() + "/0000000000000001-00000001-1.entry");
    {
        CUserAdmin store;
        store.AddMessageInAuditTrail(QStringLiteral("Login"));
        store.ReadAudit(QDate(2026, 12, 10));
        QFile day(store.AuditFilePath(QDate(2026, 12, 9)));
        if (day.open(QIODevice::WriteOnly))
            day.write(input);
        day.close();
        store.ReadAudit(QDate(2026, 12, 9));
    }
    QDir::setCurrent(fuzzkit::folder());
    checkNothingWrittenElsewhere(home, auditFolder);
    return 0;
}
