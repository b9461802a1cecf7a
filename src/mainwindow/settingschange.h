#pragma once

class MainWindow;
struct settingStruct;

// Stores a change of the window's settings, made on the record since before. A change
// is in force only once stored: where it was not, the record goes back to before (a
// list changed elsewhere as it is stored now), a box says why, and false.
bool StoreSettingsChange(MainWindow* window, const settingStruct& before);
