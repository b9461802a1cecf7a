#include "cmainapp.h"
#include "endsignals.h"
#include "freedmemory.h"
#include "mainwindow.h"
#include "programend.h"
#include "startup.h"
#include "wheelguard.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    FreedMemory::keep();
#ifdef NDEBUG
    // A release build prints no debug lines; QT_LOGGING_RULES can still ask for them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
#endif
    AddApplicationLibraryPaths();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The home page's web engine shares OpenGL contexts; it must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    WheelGuard::Install();
    ProgramEnd::TakeOverQuit(&app);

    // The program's translation and Qt's own (standard buttons), for the whole run.
    QObject* translations = new QObject();
    InstallTranslations(LoadLanguageSetting(), translations);

    // A shutdown ends the program as a window close does, the login box's too: the
    // handlers are there before the first box.
    EndSignals::install();
    // The display's loss is noted from the first box on.
    ProgramEnd::WatchDisplay(nullptr);
    // The window shows itself once a user has logged in; a cancelled login ends the
    // event loop at once.
    MainWindow* window = new MainWindow();
    if (argc > 1)
        window->SetArg(QString::fromUtf8(argv[1]));

    // Closing the window ends the program: no other window's close does.
    ProgramEnd::EndWhenClosed(window);
    // Where the display goes away, Qt ends the process from its event loop: the one end
    // runs there first.
    ProgramEnd::WatchDisplay([window] { window->EndOfProgram(); });
    ProgramEnd::SetMainLoopRuns(true);
    const int rc = app.exec();
    ProgramEnd::SetMainLoopRuns(false);
    ProgramEnd::NoteUnexplained();
    // What the person added is kept (or its loss said), whatever ended the loop; then
    // entries that can be neither written nor kept for later are said before they go.
    window->EndOfProgram();
    delete window;
    delete translations;
    return rc;
}
