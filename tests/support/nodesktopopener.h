#pragma once
// The desktop of a computer with no program to open addresses or files: nothing
// on the search path (no xdg-open, no browser), none named by the environment, the
// platform's own opener in place. Restored when it goes.
#include "brelvanatest.h"
#include "urlopener.h"

#include <QByteArray>
#include <QDir>

class NoDesktopOpener
{
public:
    NoDesktopOpener()
        : m_path(qgetenv("PATH")), m_browser(qgetenv("BROWSER")), m_defaultBrowser(qgetenv("DEFAULT_BROWSER"))
    {
        const QString empty = testkit::root() + "/no-programs";
        QDir().mkpath(empty);
        qputenv("PATH", QFile::encodeName(empty));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        UrlOpener::replace(nullptr);
    }
    ~NoDesktopOpener()
    {
        qputenv("PATH", m_path);
        restore("BROWSER", m_browser);
        restore("DEFAULT_BROWSER", m_defaultBrowser);
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray m_path;
    QByteArray m_browser;
    QByteArray m_defaultBrowser;
};
