#pragma once
#include <QCoreApplication>
#include <QString>

// The texts that say why a file of a save, report or export was not written, from
// the system's reason (SaveFailure): every such message is made here.
class SaveFailureText
{
    Q_DECLARE_TR_FUNCTIONS(SaveFailureText)
public:
    // "This home path doesn't exist: <path>" where the folder is missing; otherwise
    // that the file was not saved, and why.
    static QString message(const QString& path);
    // Why, as one sentence, for a message that says itself what failed; empty where
    // the system gave no reason.
    static QString reason(const QString& path);
};
