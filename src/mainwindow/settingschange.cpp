#include "settingschange.h"

#include "appinfo.h"
#include "cfile.h"
#include "cmainapp.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>

bool StoreSettingsChange(MainWindow* window, const settingStruct& before)
{
    CMainApp* app = window->mainApp;
    if (app->file->SaveSetting(&app->setting))
        return true;
    const QString why = app->file->NotSavedText();
    app->file->TakeBack(&app->setting, before);
    QMessageBox box(QMessageBox::Warning, appinfo::title(),
                    QCoreApplication::translate("MainWindow", "The change was not stored.") + QLatin1Char('\n') + why,
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}
