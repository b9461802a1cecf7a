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

#define BRELVANA_TEST(Class) \
    static testkit::Registrar brelvanaRegistrar_##Class(#Class, [] { return static_cast<QObject*>(new Class); });
