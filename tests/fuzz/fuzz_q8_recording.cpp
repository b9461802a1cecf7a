// A recording file of the second series, opened as the program opens it: read into the
// record, shown on the configuration tab, taken back from the tab and saved; the saved
// file reads back as the record it was written from.
#include "cq8.h"
#include "fuzzkit.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "ui_mainwindow.h"

#include <QMainWindow>
#include <cstdlib>
#include <cstring>

namespace {

// The main window's form, built once: the configuration tab the driver fills.
Ui::MainWindow* form()
{
    static QMainWindow* window = new QMainWindow;
    static Ui::MainWindow* ui = [] {
        auto* u = new Ui::MainWindow;
        u->setupUi(window);
        return u;
    }();
    return ui;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("recording.q8", fuzzkit::bytes(data, size));
    CQ8 driver;
    loggerStruct log;
    log.loggerType = LoggerTypeQ8;
    log.m_q8 = &driver;
    if (!driver.LoadLogger(path, &log))
        return 0;
    Ui::MainWindow* ui = form();
    driver.UpdateControls(ui, &log);
    driver.PopulateLogFromControls(ui, &log);
    const QString saved = fuzzkit::folder() + "/saved.q8";
    if (!driver.SaveLogger(saved, &log))
        return 0;
    loggerStruct again;
    if (!driver.LoadLogger(saved, &again) ||
        std::memcmp(again.internalStruct.bytes, log.internalStruct.bytes, CQ8::RecordSize) != 0)
        std::abort();
    driver.UpdateControls(ui, &again);
    return 0;
}
