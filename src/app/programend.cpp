#include "programend.h"

#include "appinfo.h"
#include "cuseradmin.h"

#include <QCoreApplication>
#include <QMessageBox>

bool EndProgram(CUserAdmin* userAdmin)
{
    if (!userAdmin || userAdmin->EndSession())
        return true;
    QMessageBox box(QMessageBox::Critical, appinfo::title(),
                    QCoreApplication::translate("MainWindow", "Audit trail entries could not be written, nor kept to be "
                                                              "written later: %1 entries are lost.")
                        .arg(userAdmin->UnkeptAuditCount()),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}
