#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char* argv[])
{
    AddApplicationLibraryPaths();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The home page's web engine shares OpenGL contexts; it must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QTranslator* translator = new QTranslator();
    const QString resource = LanguageResource(LoadLanguageSetting());
    if (!resource.isEmpty() && translator->load(resource))
        QApplication::installTranslator(translator);

    // The window shows itself once a user has logged in; a cancelled login ends the
    // event loop at once.
    MainWindow* window = new MainWindow();
    if (argc > 1)
        window->SetArg(QString::fromUtf8(argv[1]));

    const int rc = app.exec();
    delete window;
    delete translator;
    return rc;
}
