// The users file read as a start reads it, at the largest size its format allows
// (65,535 accounts), beside the bare parse of the same bytes; and a save of the user tab
// with a long history of names beside the same save with none. Run by hand:
// build/bench_usersfile --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// (in a temporary HOME).
//
// BareParse: the records read from the bytes by a plain QDataStream loop, nothing checked.
// StartRead: ParseUsersFile (each record read only as it is written back) and every rule
// of the accounts (AccountRules), each name's reading made anew, as at a start; and its
// two parts apart (StartParse, StartRules).
// LoginRead: ReloadUA of the same file, as each login attempt reads it: the file read
// through its door, parsed, the history beside merged, the rules weighed, the lists taken.
// SaveNoHistory, SaveHistory480: one change of a first name stored (SaveUA: the file read
// again under its lock, the change applied, its names weighed, written) in a file of
// 20 accounts with no name given up, and with 480.
#include "clock.h"
#include "cuseradmin.h"
#include "passwordhash.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kLargest = 65535;

const char* const kFirst[] = {"Anna", "Bob", "Carol", "Dave", "Eve", "Frank", "Grace", "Heidi", "Ivan", "Judy",
                              "Karl", "Lena", "Mike", "Nina", "Oscar", "Paula", "Quentin", "Rosa", "Sven", "Tina",
                              "Ulla", "Victor", "Wanda", "Xaver", "Yusuf", "Zoë", "Łukasz", "Анна", "Søren", "Chloé"};
const char* const kLast[] = {"Berg", "Brown", "Chan", "Dubois", "Eriksen", "Fischer", "García", "Hansen", "Ito",
                             "Jones", "Kowalski", "Larsen", "Müller", "Nagy", "Olsen", "Petrov", "Quinn", "Rossi",
                             "Schmidt", "Tanaka", "Umarov", "Vogel", "Weber", "Xu", "Yilmaz", "Zimmermann"};

// A number as part of a name: names of their own, none reading as another's (letters
// could: "cl" reads as "d").
QString numbered(int n) { return QString::number(n); }

QByteArray largestFile()
{
    static const QByteArray bytes = [] {
        QList<userAdminStruct> active;
        const QString hash = PasswordHash::make(QStringLiteral("Pass99x"));
        for (int i = 0; i < kLargest; ++i) {
            userAdminStruct r;
            r.userName = i == 0 ? QStringLiteral("admin") : QStringLiteral("u") + numbered(i);
            r.firstName = QString::fromUtf8(kFirst[i % 30]);
            r.lastName = QString::fromUtf8(kLast[(i / 30) % 26]) + QStringLiteral(" ") + numbered(i / (30 * 26));
            r.password = hash;
            r.previousPassword = QString();
            r.employeeNumber = QString::number(i % 99);
            r.accountExpiry = Clock::now().addYears(1);
            r.passwordRenewal = Clock::now().date().addDays(100);
            r.flags = qint16(i == 0 ? 0xC001 : 0x8002);
            active.append(r);
        }
        return CUserAdmin::UsersFileBytes(active, {});
    }();
    return bytes;
}

void BareParse(benchmark::State& state)
{
    const QByteArray bytes = largestFile();
    for (auto _ : state) {
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        QString name, version, date;
        qint16 count = 0;
        in >> name >> version >> date >> count;
        QList<userAdminStruct> records;
        for (int i = 0; i < int(quint16(count)); ++i) {
            userAdminStruct r;
            in >> r.userName >> r.firstName >> r.lastName >> r.password >> r.previousPassword >> r.employeeNumber >>
                r.accountExpiry >> r.passwordRenewal >> r.flags;
            records.append(r);
        }
        benchmark::DoNotOptimize(records.size());
    }
}

void StartRead(benchmark::State& state)
{
    const QByteArray bytes = largestFile();
    for (auto _ : state) {
        UsersFileContent content;
        if (!CUserAdmin::ParseUsersFile(bytes, &content))
            state.SkipWithError("the file is refused");
        const QList<AccountRules::Break> broken =
            AccountRules(content.active, content.disabled, content.former).breaks(CUserAdmin::NamelessOf(content.nameless));
        if (!broken.isEmpty())
            state.SkipWithError(qPrintable(CUserAdmin::BreakText(broken.first())));
        benchmark::DoNotOptimize(content.active.size());
    }
}

// The two parts of StartRead apart: the records read as they are written back, and the
// rules over records already read.
void StartParse(benchmark::State& state)
{
    const QByteArray bytes = largestFile();
    for (auto _ : state) {
        UsersFileContent content;
        if (!CUserAdmin::ParseUsersFile(bytes, &content))
            state.SkipWithError("the file is refused");
        benchmark::DoNotOptimize(content.active.size());
    }
}

void StartRules(benchmark::State& state)
{
    UsersFileContent content;
    CUserAdmin::ParseUsersFile(largestFile(), &content);
    for (auto _ : state)
        benchmark::DoNotOptimize(AccountRules(content.active, content.disabled, content.former).breaks().size());
}

std::unique_ptr<CUserAdmin> g_large;

void LoginRead(benchmark::State& state)
{
    if (!g_large) {
        QFile f(QDir::homePath() + QStringLiteral("/.QuelvoManagerUA/.ua.bin"));
        QDir().mkpath(QDir::homePath() + QStringLiteral("/.QuelvoManagerUA"));
        if (!f.open(QIODevice::WriteOnly) || f.write(largestFile()) != largestFile().size())
            state.SkipWithError("the users file cannot be laid out");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        g_large = std::make_unique<CUserAdmin>();
    }
    for (auto _ : state)
        if (!g_large->ReloadUA())
            state.SkipWithError("the users file is refused");
}

// A store of its own folder: 20 accounts and that many names given up.
struct SaveStore {
    QTemporaryDir home;
    std::unique_ptr<CUserAdmin> store;
    explicit SaveStore(int history)
    {
        const QByteArray was = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString folder = home.path() + QStringLiteral("/.QuelvoManagerUA");
        QDir().mkpath(folder);
        QList<userAdminStruct> active, former;
        for (int i = 0; i < 20; ++i) {
            userAdminStruct r;
            r.userName = i == 0 ? QStringLiteral("admin") : QStringLiteral("u") + numbered(i);
            r.firstName = QString::fromUtf8(kFirst[i % 30]);
            r.lastName = QString::fromUtf8(kLast[i % 26]);
            r.password = PasswordHash::make(QStringLiteral("Pass99x"));
            r.employeeNumber = QString::number(i);
            r.accountExpiry = Clock::now().addYears(1);
            r.passwordRenewal = Clock::now().date().addDays(100);
            r.flags = qint16(i == 0 ? 0xC001 : 0x8002);
            active.append(r);
        }
        for (int i = 0; i < history; ++i)
            former.append(CUserAdmin::FormerName(QStringLiteral("Former ") + numbered(i), QStringLiteral("gone") + numbered(i)));
        QFile f(folder + QStringLiteral("/.ua.bin"));
        const QByteArray bytes = CUserAdmin::UsersFileBytes(active, {}, former);
        if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size())
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.close();
        store = std::make_unique<CUserAdmin>();
        qputenv("HOME", was);
    }
};

void save(benchmark::State& state, int history)
{
    SaveStore s(history);
    CUserAdmin* ua = s.store.get();
    int round = 0;
    for (auto _ : state) {
        // The same account's first name, changed to a name of its own each time.
        // (the names given up grow the history by one at each save, as they do in use).
        ua->activeUsers[3].firstName = QStringLiteral("Name ") + numbered(++round);
        if (!ua->SaveUA(ua->usersFilePath))
            state.SkipWithError("not stored");
    }
}

void SaveNoHistory(benchmark::State& state) { save(state, 0); }
void SaveHistory480(benchmark::State& state) { save(state, 480); }
}  // namespace

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StartRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StartParse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StartRules)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoginRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SaveNoHistory)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(SaveHistory480)->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_large.reset();
    return 0;
}
