#pragma once
// Who is told of every operation of a kind for which one place keeps a promise (the
// record door: each file a door places, each write onto a logger): asked before it
// (false: it is not done, and *why says why) and told after it whether it was done.
// One watch for each kind of operation, by the subject it is asked about.
#include <QString>
#include <functional>

template <class Subject>
struct Watch
{
    std::function<bool(const QString& path, const Subject& subject, QString* why)> before;
    std::function<void(const QString& path, bool done)> after;

    // Asked before the operation; true where nobody watches.
    bool allows(const QString& path, const Subject& subject, QString* why) const
    {
        return !before || before(path, subject, why);
    }
    // Told after it, whether it was done.
    void tell(const QString& path, bool done) const
    {
        if (after)
            after(path, done);
    }

    // The watch of this kind of operation: none until one is set.
    static Watch& installed()
    {
        static Watch watch;
        return watch;
    }
};
