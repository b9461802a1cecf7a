// Recording times of the configuration tab: the adjustment after a download and the
// longest recording the memory holds. The drivers' configuration display already
// fills the duration label; these only keep their place in the deferred work.
#include "mainwindow.h"

void MainWindow::AdjustControls() {}

void MainWindow::on_m_pushButtonConfMax_clicked() {}
