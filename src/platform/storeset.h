#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QPair>
#include <QString>

// Several stores of one folder replaced together (a restore of the user folder). Every
// new file is first written into a private folder made inside that folder, then each is
// put in place by a rename that takes the old one aside; should one fail, those already
// placed are put back as they were, so that the folder holds all of the new files or
// none of them. The caller holds the stores' locks and has checked what stands under
// their names (StoreFile); a rename replaces a name, never what a link there leads to.
class StoreSet
{
public:
    explicit StoreSet(const QString& folder) : m_folder(folder) {}

    // A store of the folder (a name in it, not a path) and its new bytes.
    void add(const QString& name, const QByteArray& bytes) { m_files.append({name, bytes}); }

    // False with *error naming the file that failed and why; the folder then holds what it
    // held. The new files get mode.
    bool commit(QFileDevice::Permissions mode, QString* error);

    static QString notPlaced(const QString& path, const QString& reason);

private:
    QString m_folder;
    QList<QPair<QString, QByteArray>> m_files;
};
