#include "brelvanatest.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace testkit {

std::map<QString, Factory>& registry()
{
    static std::map<QString, Factory> r;
    return r;
}

static QString g_root;

QString root() { return g_root; }
QString home() { return g_root + "/home"; }
QString volumes() { return g_root + "/Volumes"; }
QString builtProgram(const QString& name) { return QStringLiteral(BRELVANA_BINARY_DIR) + "/" + name; }
QString sourcePath(const QString& relative) { return QStringLiteral(BRELVANA_SOURCE_DIR) + "/" + relative; }

}  // namespace testkit

int main(int argc, char** argv)
{
    // Everything a test could touch of the user lives in one temporary folder.
    QTemporaryDir tmp(QDir::tempPath() + "/brelvana-test-XXXXXX");
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 2;
    }
    testkit::g_root = tmp.path();
    const QByteArray root = QFile::encodeName(tmp.path());
    for (const char* sub : {"/home", "/config", "/data", "/cache", "/Volumes", "/runtime"})
        QDir().mkpath(QString::fromLocal8Bit(root + sub));
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root + "/home");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    qputenv("BRELVANA_VOLUMES", root + "/Volumes");
    qputenv("BRELVANA_NO_WEBENGINE", "1");
    qunsetenv("BRELVANA_SERVER");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C.UTF-8");
    tzset();

    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(root + "/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(root + "/config"));

    // argv[1] names the test class; the rest goes to QTest.
    QStringList args = app.arguments();
    auto& reg = testkit::registry();
    if (args.size() < 2 || args.at(1).startsWith('-')) {
        // No class named: run them all, each after the other.
        int failed = 0;
        for (auto& entry : reg) {
            QObject* test = entry.second();
            failed += QTest::qExec(test, QStringList{args.value(0)});
            delete test;
        }
        return failed;
    }
    auto it = reg.find(args.at(1));
    if (it == reg.end()) {
        std::fprintf(stderr, "no test class %s\n", qPrintable(args.at(1)));
        return 2;
    }
    args.removeAt(1);
    QObject* test = it->second();
    const int rc = QTest::qExec(test, args);
    delete test;
    return rc;
}
