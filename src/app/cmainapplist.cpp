// Recordings leaving the open list: the selection and the current recording keep naming
// the recordings they named, and the window shows that one selection everywhere.
#include "cmainapp.h"

#include "mainwindow.h"
#include "recordingref.h"

#include <algorithm>
#include <functional>

void CMainApp::TakeOutOfList(QList<int> indexes)
{
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    // Where each index lands once the recordings before it have gone; -1: gone itself.
    auto after = [&indexes](int index) {
        int shift = 0;
        for (int gone : indexes) {
            if (gone == index)
                return -1;
            if (gone < index)
                ++shift;
        }
        return index - shift;
    };
    const int current = currentLogger;
    QList<int> selected;
    for (int index : qAsConst(selectedLoggers)) {
        const int now = index >= 0 && index < loggerList.size() ? after(index) : -1;
        if (now != -1)
            selected.append(now);
    }
    int nowCurrent = current >= 0 && current < loggerList.size() ? after(current) : -1;
    const bool currentStays = nowCurrent != -1;
    for (int index : qAsConst(indexes)) {
        if (index < 0 || index >= loggerList.size())
            continue;
        Recordings::deleteDriver(loggerList.at(index));
        loggerList.removeAt(index);
    }
    // The current recording went: the last one still selected takes its place, as the
    // tree makes the last selected row current.
    if (nowCurrent == -1 && !selected.isEmpty())
        nowCurrent = *std::max_element(selected.cbegin(), selected.cend());
    if (nowCurrent == -1 && !loggerList.isEmpty()) {
        nowCurrent = 0;
        selected = {0};
    }
    if (loggerList.isEmpty()) {
        nowCurrent = -1;
        selected.clear();
    }
    // A channel or trip row stays chosen only with its own recording.
    if (!currentStays) {
        currentChannel = -1;
        selectedTripIndex = -1;
    }
    selectedLoggers = selected;
    currentLogger = nowCurrent;
    if (mainWindow)
        mainWindow->ShowSelection();
}
