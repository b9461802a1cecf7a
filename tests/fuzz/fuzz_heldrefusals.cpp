// Login refusals held on disk (the local folder beside the audit spool), which a kill,
// a damaged disk or another program of the account may have left in any shape: their
// files laid out from the input (raw bytes, or a hold whose fields come from it: its
// wait, its time, its entry), then settled as the next program holding the counts' lock
// settles them. Whatever they hold, every day file of the user folder has a name the
// trail names (a day of this century) and holds whole entries only, and no hold is left.
#include "auditentry.h"
#include "clock.h"
#include "cuseradmin.h"
#include "fuzzkit.h"
#include "heldrefusals.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {
const QDateTime kNow(QDate(2026, 12, 15), QTime(9, 30, 0));

[[noreturn]] void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "fuzz_heldrefusals: %s %s\n", what, qPrintable(detail));
    std::abort();
}

qint64 number(fuzzkit::Input& in)
{
    qint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | in.byte();
    return value;
}

// A day of the trail: its name as AuditFilePath makes it, of a year of this century.
bool dayName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^\\.QuelvoManagerAudit-(\\d\\d)(\\d\\d)(\\d\\d)\\.txt$"));
    const QRegularExpressionMatch m = form.match(name);
    return m.hasMatch() && QDate(2000 + m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

HeldRefusals* g_holds = nullptr;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Clock::pin(kNow);
    const QString userFolder = QDir::homePath() + "/.QuelvoManagerUA";
    if (!g_holds) {
        CUserAdmin first;
        g_holds = new HeldRefusals(first.HeldLoginRefusals());
    }
    const HeldRefusals& holds = *g_holds;
    for (const QString& name : QDir(userFolder).entryList({".QuelvoManagerAudit-*"}, QDir::Files | QDir::Hidden))
        QFile::remove(userFolder + "/" + name);

    fuzzkit::Input in(data, size);
    const QDateTime made = kNow.addSecs(-3600);
    for (int i = 0; !in.atEnd() && i < 8; ++i) {
        const uint8_t kind = in.byte();
        HeldRefusal r;
        r.key = QStringLiteral("name-%1").arg(i);
        r.wait = QDateTime::fromMSecsSinceEpoch(kind & 1 ? number(in) : made.toMSecsSinceEpoch() + i);
        r.time = kind & 2 ? number(in) : made.toMSecsSinceEpoch();
        r.entry = kind & 4 ? in.bytes(in.byte()) : AuditEntry::make(made, QString(), "Login refused during the wait: x");
        bool taken = false;
        if (!holds.hold(r, &taken) && !taken)
            continue;
        if (kind & 8) {
            // The file itself damaged: the input's bytes in place of what was held.
            const QList<HeldRefusal> held = holds.held();
            QString file;
            for (const HeldRefusal& h : held)
                if (h.key == r.key)
                    file = h.file;
            QFile f(file);
            if (!file.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(in.bytes(in.byte()));
        }
    }
    {
        // The next start settles them, the counts' lock free.
        CUserAdmin next;
        next.FlushAudit();
    }
    if (!holds.held().isEmpty())
        fail("a hold is left after the settling");
    for (const QString& name : QDir(userFolder).entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(".QuelvoManagerAudit"))
            continue;
        if (!dayName(name))
            fail("a day file of a name the trail does not name", name);
        QFile f(userFolder + "/" + name);
        if (!f.open(QIODevice::ReadOnly))
            fail("a day file cannot be read", name);
        AuditEntry::Reader reader;
        if (!reader.feed(f.readAll()) || !reader.finish())
            fail("a day file holds what no entry holds", reader.fault());
    }
    return 0;
}
