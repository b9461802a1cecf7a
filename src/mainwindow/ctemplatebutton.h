#pragma once
#include "settingstruct.h"

#include <QDialog>

namespace Ui {
class CTemplateButton;
}

// Edits one template button of the template tab: its caption, its picture and the
// recording file used as template. The caller reads the result with GetTB().
class CTemplateButton : public QDialog
{
    Q_OBJECT
public:
    CTemplateButton(QObject* parent, int index, templateButtonStruct* button, settingStruct* setting);
    ~CTemplateButton() override;

    void UpdateControls();
    // The three fields as they stand (a path typed by hand included).
    templateButtonStruct GetTB();

private slots:
    void on_m_pushButtonPicture_clicked();
    void on_m_lineEditText_textChanged(const QString& text);
    void on_m_lineEditTextPicture_editingFinished();
    void on_m_pushButtonTemplate_clicked();

private:
    // The folder a file dialog opens in: that of the current path, else the home folder.
    QString StartFolder(const QString& current) const;

    bool updating = false;
    int index;
    templateButtonStruct tb;
    settingStruct* setting;
    Ui::CTemplateButton* ui;
};
