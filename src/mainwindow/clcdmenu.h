#pragma once
// The LCD / PDF dialog: edits the LCD configuration word of a single-sensor or
// multi-sensor LCD logger and, for the multi-sensor one, the y range of the graph of
// its logger PDF. Works on copies read when it opens and keeps no pointer to the
// recording: its caller writes them, after Ok, into the recording looked up again.
#include <QDialog>

struct loggerStruct;
namespace Ui {
class CLcdMenu;
}

class CLcdMenu : public QDialog
{
    Q_OBJECT
public:
    CLcdMenu(QObject* parent, const loggerStruct* logger);
    ~CLcdMenu() override;

    void UpdateControls();
    // The word of the check boxes: bit 9 set, bits 10 and 11 clear.
    quint16 GetLcdConf();
    // Writes the dialog's values into the image of rec (after Ok), a recording of the
    // model the dialog was opened for.
    void Apply(loggerStruct* rec);

    // Model of the recording the dialog was opened for; 0 without one.
    int loggerType = 0;
    bool updating = false;
    bool humidity = false;
    quint16 lcdConf = 0;
    bool rangeFull = false;
    bool rangeSet = false;
    qint16 setMax = 0, setMin = 0;
    qint16 sensorHigh = 0, sensorLow = 0;
    Ui::CLcdMenu* ui;

private slots:
    void on_m_pushButtonLcdMenu_clicked();
    void on_m_pushButtonLcdOption_clicked();
    void on_m_checkBoxLcdOptionShowAlarm_clicked();
    void on_m_checkBoxLcdOptionAlternateTH_clicked();
    void on_m_checkBoxLcdOptionHumBig_clicked();
    void on_m_checkBoxLcdOptionShowTemp30s_clicked();
    void on_m_radioButtonPdfRangeFull_clicked();
    void on_m_radioButtonPdfRangeAuto_clicked();
    void on_m_radioButtonPdfRangeSet_clicked();
    void on_m_spinBoxPdfRangeMax_valueChanged(int value);
    void on_m_spinBoxPdfRangeMin_valueChanged(int value);

private:
    void setOption(quint16 bit, bool on);
};
