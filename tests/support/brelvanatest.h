#pragma once
// Test kit: every test class registers itself with BRELVANA_TEST(Class) and runs in
// its own process (one CTest entry per class) with a fresh temporary HOME,
// XDG_CONFIG_HOME, settings store, BRELVANA_VOLUMES folder, offscreen platform and
// a pinned time zone, all set up by the kit's main() before QApplication exists.
#include <QDir>
#include <QObject>
#include <QString>
#include <QtTest>
#include <functional>
#include <map>

namespace testkit {

using Factory = std::function<QObject*()>;
std::map<QString, Factory>& registry();

struct Registrar {
    Registrar(const char* name, Factory f) { registry()[QString::fromLatin1(name)] = std::move(f); }
};

// The temporary root of this test process; HOME is root()/home.
QString root();
// Names a root for a child test process to take instead of a temporary one of its own,
// so that what it leaves is what its parent finds (a run of the program cut short).
constexpr char kSharedRootVariable[] = "BRELVANA_TEST_SHARED_ROOT";
QString home();
// Folder that stands for the volume mount folder (BRELVANA_VOLUMES).
QString volumes();
// Empties that folder: the poll and the drivers find only what the test lays out next.
inline void clearVolumes()
{
    QDir(volumes()).removeRecursively();
    QDir().mkpath(volumes());
}
// Absolute path of a program built by the project (tools, application).
QString builtProgram(const QString& name);
// Absolute path inside the source tree.
QString sourcePath(const QString& relative);

}  // namespace testkit

// Qt's QTRY_VERIFY / QTRY_VERIFY2 / QTRY_COMPARE give up after 5 s, which a machine
// busy with other builds can take to get anywhere. The kit's give up after 30 s; a
// condition met still returns at once.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define BRELVANA_TRY_TIMEOUT_MS 30000
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), BRELVANA_TRY_TIMEOUT_MS)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), BRELVANA_TRY_TIMEOUT_MS)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, BRELVANA_TRY_TIMEOUT_MS)

#define BRELVANA_TEST(Class) \
    static testkit::Registrar brelvanaRegistrar_##Class(#Class, [] { return static_cast<QObject*>(new Class); });
