#pragma once

#include <QString>

class CFile;
class MainWindow;
struct settingStruct;

// The audit entry of a change of the settings record: each key changed with its old and
// new value (a key that may hold a secret only named); empty when nothing changed.
QString SettingsChangeEntry(CFile* file, const settingStruct& before, const settingStruct& after);

// Stores a change of the window's settings, made on the record since before. A change
// is in force only once stored: where it was not, the record goes back to before (a
// list changed elsewhere as it is stored now), a box says why, and false. A change with
// an entry of its own (entry) is recorded by that one alone.
bool StoreSettingsChange(MainWindow* window, const settingStruct& before, const QString& entry = QString());
