#include "languageepoch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {
quint64 g_epoch = 0;

// The application object is told of every translator installed or removed; the
// watch sees it at once, before any posted event runs.
class Watch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            ++g_epoch;
        return false;
    }
};
}  // namespace

quint64 LanguageEpoch::current()
{
    static QPointer<Watch> watch;
    if (!watch && QCoreApplication::instance()) {
        watch = new Watch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
        // Texts built before the watch began may be in another language.
        ++g_epoch;
    }
    return g_epoch;
}
