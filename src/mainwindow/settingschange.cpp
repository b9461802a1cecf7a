/*
 * Turns a change of settings into one audit line and stores it, or takes it back.
 * SettingsChangeEntry compares two settings records key by key; StoreSettingsChange uses that
 * text, unless the caller brings its own, to record the change first, save it second and mark it
 * as done last. If recording or saving fails, the window's settings go back to the earlier record
 * and a box tells the user why.
 */
#include "settingschange.h"

#include "appinfo.h"
#include "cfile.h"
#include "cmainapp.h"
#include "mainwindow.h"
#include "recorddoor.h"
#include "settingsmerge.h"
#include "cuseradmin.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
// A key whose value may be a secret: named as changed, never shown.
bool secretKey(const QString& key)
{
    // Matched by substring with case ignored, so "LoginPassword" is caught by "pass".
    const QString k = key.toLower();
    return k.contains(QLatin1String("pass")) || k.contains(QLatin1String("key")) ||
           k.contains(QLatin1String("cipher")) || k.contains(QLatin1String("secret"));
}

QString shown(const QVariant& value)
{
    // A key missing on one side gives an invalid value; without quotes it stays distinct from an
    // empty text.
    if (!value.isValid())
        return QStringLiteral("(none)");
    const QString text = value.canConvert<QString>() ? value.toString()
                         : value.canConvert<QStringList>() ? value.toStringList().join(QStringLiteral(", "))
                                                           : QString();
    return QLatin1Char('"') + CUserAdmin::AuditSafe(text) + QLatin1Char('"');
}
}  // namespace

QString SettingsChangeEntry(CFile* file, const settingStruct& before, const settingStruct& after)
{
    const SettingsMerge::Seen a = SettingsMerge::of(file, before);
    const SettingsMerge::Seen b = SettingsMerge::of(file, after);
    QStringList said;
    // Keys of both sides, so that one added or removed by the change is reported too.
    QStringList keys = a.keys.keys() + b.keys.keys();
    keys.removeDuplicates();
    keys.sort();
    for (const QString& key : qAsConst(keys)) {
        const QVariant was = a.keys.value(key), now = b.keys.value(key);
        if (was == now || key.endsWith(QLatin1String("appVersion")))
            continue;
        said << (secretKey(key) ? key + QStringLiteral(" changed")
                                : key + QStringLiteral(": ") + shown(was) + QStringLiteral(" --> ") + shown(now));
    }
    return said.isEmpty() ? QString() : QStringLiteral("Settings changed: ") + said.join(QStringLiteral("; "));
}

bool StoreSettingsChange(MainWindow* window, const settingStruct& before, const QString& ownEntry)
{
    CMainApp* app = window->App();
    // Each key changed, with its old and new value, held on the record before the store changes.
    const QString entry = ownEntry.isEmpty() ? SettingsChangeEntry(app->file, before, app->setting) : ownEntry;
    RecordDoor::Act act(entry);
    // Recorded as the store places it; where the record cannot be kept, nothing changes.
    bool recorded = true;
    // Without an entry nothing is recorded, but recorded stays true and the save still runs, as
    // when only appVersion differs.
    if (entry.isEmpty())
        act.quiet();
    else
        recorded = act.recordReplaced(CFile::NativeSettingsPath());
    if (recorded && app->file->SaveSetting(&app->setting)) {
        act.changedNow(CFile::NativeSettingsPath());
        return true;
    }
    act.quiet();
    // When recorded is false the save was never tried, so the reason comes from the record and not
    // from the file.
    const QString why = recorded ? app->file->NotSavedText() : RecordDoor::notRecorded(CFile::NativeSettingsPath());
    app->file->TakeBack(&app->setting, before);
    QMessageBox box(QMessageBox::Warning, appinfo::title(),
                    QCoreApplication::translate("MainWindow", "The change was not stored.") + QLatin1Char('\n') + why,
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}
