#include "brelvanatest.h"
#include "isolatedenvironment.h"
#include "kitusers.h"
#include "logindriver.h"
#include "otheraccounts.h"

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
    // A child started as another account becomes it before it touches anything.
    if (!testkit::takeAskedAccount()) {
        std::fprintf(stderr, "cannot take the account asked for\n");
        return 3;
    }
    // Everything a test could touch of the user lives in one temporary folder, where the
    // tests' other accounts can be let in.
    QTemporaryDir tmp(testkit::accountsTempPath() + "/brelvana-test-XXXXXX");
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 2;
    }
    // A test's child that plays a run of the program before the test's next start shares
    // its parent's folder (testkit::kSharedRootVariable).
    const QString shared = qEnvironmentVariable(testkit::kSharedRootVariable);
    testkit::g_root = shared.isEmpty() ? tmp.path() : shared;
    testkit::isolateEnvironment(testkit::g_root);

    QApplication app(argc, argv);
    testkit::isolateSettingsPaths(testkit::g_root);
    // Every main window a test builds logs in as the administrator.
    testkit::LoginDriver loginDriver;
    testkit::useKitHashCost();
    if (!testkit::layOutUsers()) {
        std::fprintf(stderr, "cannot lay out the users file\n");
        return 2;
    }

    // argv[1] names the test class; the rest goes to QTest.
    QStringList args = app.arguments();
    auto& reg = testkit::registry();
    if (args.size() < 2 || args.at(1).startsWith('-')) {
        // No class named: run them all, each after the other, each in a folder of its
        // own as if it ran alone, so no class meets what another left behind.
        int failed = 0;
        for (auto& entry : reg) {
            QTemporaryDir own(testkit::accountsTempPath() + "/brelvana-test-XXXXXX");
            if (!own.isValid()) {
                std::fprintf(stderr, "cannot create a temporary folder\n");
                return 2;
            }
            testkit::g_root = own.path();
            testkit::isolateEnvironment(own.path());
            testkit::isolateSettingsPaths(own.path());
            QObject* test = entry.second();
            failed += QTest::qExec(test, QStringList{args.value(0)});
            delete test;
        }
        testkit::g_root = tmp.path();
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
