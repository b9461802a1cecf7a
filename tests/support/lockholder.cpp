#include "lockholder.h"

#include "brelvanatest.h"
#include "plantedfiles.h"
#include "storefile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

namespace {
// What the holder is told by its parent: the stores whose locks it takes (one a line),
// the file it writes once it holds them, the one that lets them go, the one that gives
// it seconds to hold on, and the note it writes before it lets go.
const char* const kStores = "BRELVANA_HOLD_STORES";
const char* const kReady = "BRELVANA_HOLD_READY";
const char* const kRelease = "BRELVANA_HOLD_RELEASE";
const char* const kBound = "BRELVANA_HOLD_BOUND";
const char* const kNote = "BRELVANA_HOLD_NOTE";

QString env(const char* name) { return QFile::decodeName(qgetenv(name)); }
}  // namespace

// Started by testkit::LockHolder only; not a test entry of its own.
class LockHolderChild : public QObject
{
    Q_OBJECT
private slots:
    void hold()
    {
        const QByteArray stores = qgetenv(kStores);
        if (stores.isEmpty())
            QSKIP("started by testkit::LockHolder");
        std::vector<std::unique_ptr<StoreLock>> locks;
        for (const QByteArray& store : stores.split('\n')) {
            locks.push_back(std::make_unique<StoreLock>(QFile::decodeName(store), 0));
            QVERIFY2(locks.back()->isLocked(), store.constData());
        }
        QVERIFY(testkit::writeFile(env(kReady), "held\n"));
        // A guard against a parent that never lets go, not a measure of speed.
        QDeadlineTimer guard(600000);
        QDeadlineTimer bound(QDeadlineTimer::Forever);
        while (!QFile::exists(env(kRelease)) && !guard.hasExpired() && !bound.hasExpired()) {
            if (bound.isForever() && QFile::exists(env(kBound)))
                bound = QDeadlineTimer(testkit::bytesOf(env(kBound)).trimmed().toLongLong() * 1000);
            QThread::msleep(5);
        }
        QVERIFY(testkit::writeFile(env(kNote), "let go\n"));
    }
};

namespace testkit {

static Registrar lockHolderChild("LockHolderChild", [] { return static_cast<QObject*>(new LockHolderChild); });

LockHolder::LockHolder() = default;

LockHolder::~LockHolder() { release(); }

bool LockHolder::hold(const QStringList& stores, QString* why)
{
    static int serial = 0;
    m_folder = root() + QStringLiteral("/lock-holder-%1").arg(++serial);
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    m_note = m_folder + QStringLiteral("/let-go");
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(kStores, stores.join(QLatin1Char('\n')));
    e.insert(kReady, m_folder + QStringLiteral("/ready"));
    e.insert(kRelease, m_folder + QStringLiteral("/release"));
    e.insert(kBound, m_folder + QStringLiteral("/bound"));
    e.insert(kNote, m_note);
    m_process.setProcessEnvironment(e);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("LockHolderChild")});
    m_released = false;
    if (!m_process.waitForStarted(60000)) {
        if (why)
            *why = m_process.errorString();
        return false;
    }
    // Waits for the holder, not for a time: a guard against a hang only.
    QDeadlineTimer guard(60000);
    while (!QFile::exists(m_folder + QStringLiteral("/ready")) && running() && !guard.hasExpired())
        m_process.waitForFinished(20);
    if (QFile::exists(m_folder + QStringLiteral("/ready")))
        return true;
    if (why)
        *why = QString::fromLocal8Bit(m_process.readAll());
    return false;
}

void LockHolder::letGoAfter(int seconds) { writeFile(m_folder + QStringLiteral("/bound"), QByteArray::number(seconds)); }

bool LockHolder::hasLetGo() const { return !m_note.isEmpty() && QFile::exists(m_note); }

bool LockHolder::release(QString* why)
{
    if (m_released)
        return false;
    m_released = true;
    writeFile(m_folder + QStringLiteral("/release"), "go\n");
    m_process.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(m_process.readAll());
    if (why)
        *why = output;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

}  // namespace testkit

#include "lockholder.moc"
