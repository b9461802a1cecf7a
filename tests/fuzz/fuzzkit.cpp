#include "fuzzkit.h"
#include "appinfo.h"
#include "cmainapp.h"
#include "isolatedenvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

namespace {

QTemporaryDir* g_dir = nullptr;

// Modal dialogs that an input opens (a server reply that offers an upgrade) are
// cancelled at once, as a user would, so that the run goes on.
class DialogCanceller : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (QDialog* dialog = qobject_cast<QDialog*>(watched))
                QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

void removeFolder()
{
    delete g_dir;
    g_dir = nullptr;
}

}  // namespace

namespace fuzzkit {

CMainApp* application()
{
    static CMainApp* app = [] {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation, appinfo::kStoreApplication);
        s.setValue("Settings/appVersion", appinfo::kVersion);
        s.setValue("Settings/flagAutoUpgradeDisable", true);
        s.sync();
        return new CMainApp;
    }();
    return app;
}

QString folder() { return g_dir ? g_dir->path() : QString(); }

QString writeInput(const QString& name, const QByteArray& bytes)
{
    const QString path = folder() + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

}  // namespace fuzzkit

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (g_dir)
        return 0;
    // The temporary folder is made before anything points HOME at it.
    g_dir = new QTemporaryDir(QDir::tempPath() + "/brelvana-fuzz-XXXXXX");
    std::atexit(removeFolder);
    testkit::isolateEnvironment(g_dir->path());
    // Diagnostics of the code under test would only slow the run.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false;*.info=false");

    // The application object lives as long as the program: libFuzzer never returns.
    static int appArgc = 1;
    static char* appArgv[] = {argc && *argc > 0 ? (*argv)[0] : const_cast<char*>("fuzz"), nullptr};
    auto* app = new QApplication(appArgc, appArgv);
    app->installEventFilter(new DialogCanceller(app));
    testkit::isolateSettingsPaths(g_dir->path());
    return 0;
}
