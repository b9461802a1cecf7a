#include "brelvanatest.h"
#include "../mainwindow/quietwindow.h"
#include "ccal.h"
#include "cmainapp.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <qcustomplot.h>

#include <QLocale>
#include <QTableWidget>

// The calibration points tab: count, cells, identifier, refresh and rounding.
class TestCalPointsTab : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    settingStruct* s = nullptr;

    QString cell(int row, int column) const
    {
        QTableWidgetItem* item = ui->m_tableWidgetCal->item(row, column);
        return item ? item->text() : QString("<none>");
    }

private slots:
    void init()
    {
        openWindow();
        s = &app->setting;
        ui->m_radioButtonCalTemp->setChecked(true);
    }
    void cleanup()
    {
        closeWindow();
        QLocale::setDefault(QLocale::c());
    }

    void countOfOneOrTwoBecomesThree()
    {
        s->calNbPoint = 0;
        s->calRef[2] = 7.0;
        s->calLogg[2] = 8.0;
        ui->m_spinBoxCalNbPoints->setValue(2);
        QCOMPARE(s->calNbPoint, 3);
        QCOMPARE(ui->m_spinBoxCalNbPoints->value(), 3);
        QCOMPARE(s->calRef[2], 0.0);
        QCOMPARE(s->calLogg[2], 0.0);
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 3);
        QCOMPARE(ui->m_tableWidgetCal->columnCount(), 4);

        // From 3 to 5 in one step zeroes point 5 only.
        s->calRef[3] = 4.5;
        s->calRef[4] = 9.5;
        ui->m_spinBoxCalNbPoints->setValue(5);
        QCOMPARE(s->calRef[3], 4.5);
        QCOMPARE(s->calRef[4], 0.0);
    }

    void tableShowsTheChosenSet()
    {
        s->calNbPoint = 3;
        const double ref[] = {-10, 20, 45}, logg[] = {-10.4, 20.1, 44.5};
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = ref[i];
            s->calLogg[i] = logg[i];
        }
        s->calNbPointHum = 4;
        for (int i = 0; i < 4; ++i) {
            s->calRefHum[i] = 20.0 * i + 10;
            s->calLoggHum[i] = 20.0 * i + 11;
        }
        window->UpdateCalTable();
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 3);
        QCOMPARE(cell(0, 0), QString("-10"));
        QCOMPARE(cell(0, 2), QString("0.4"));
        QCOMPARE(ui->m_tableWidgetCal->horizontalHeaderItem(3)->text(), QString("New"));
        QVERIFY(!(ui->m_tableWidgetCal->item(0, 3)->flags() & Qt::ItemIsEditable));
        QVERIFY(ui->m_tableWidgetCal->item(0, 0)->flags() & Qt::ItemIsEditable);
        // The fits ran and the graph is drawn.
        QVERIFY(ui->m_listWidgetCalInfo->count() > 0);
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 4);

        ui->m_radioButtonCalHum->click();
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 4);
        QCOMPARE(ui->m_spinBoxCalNbPoints->value(), 4);
        QCOMPARE(cell(3, 1), QString("71"));
    }

    void newErrorIsCutToThreeDecimals_data()
    {
        QTest::addColumn<double>("newErr");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-0.0129") << -0.0129 << "-0.012";
        QTest::newRow("0.0499") << 0.0499 << "0.049";
    }
    void newErrorIsCutToThreeDecimals()
    {
        QFETCH(double, newErr);
        QFETCH(QString, shown);
        // Zero references: the fits do not run, so the stored error is shown.
        s->calNbPoint = 3;
        for (int i = 0; i < 3; ++i)
            s->calRef[i] = s->calLogg[i] = 0.0;
        s->calNewErr[1] = newErr;
        window->UpdateCalTable();
        QCOMPARE(cell(1, 3), shown);
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 0);
    }

    void cellEditsParseInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German comma") << QLocale(QLocale::German) << "21,5" << 21.5 << "21,5";
        QTest::newRow("German, point form") << QLocale(QLocale::German) << "21.5" << 21.5 << "21.5";
        QTest::newRow("English point") << QLocale(QLocale::English) << "-3.25" << -3.25 << "-3.25";
        QTest::newRow("no number keeps the old value") << QLocale(QLocale::English) << "abc" << 1.5 << "1.5";
    }
    void cellEditsParseInTheInterfaceLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        s->calNbPoint = 3;
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = 10.0 * (i + 1);
            s->calLogg[i] = 1.5;
        }
        window->UpdateCalTable();
        const double error = s->calNewErr[1];
        ui->m_tableWidgetCal->item(1, 1)->setText(typed);
        QCOMPARE(s->calLogg[1], stored);
        QCOMPARE(cell(1, 1), shown);
        // No refresh until "Calc.".
        QCOMPARE(s->calNewErr[1], error);
    }

    void identifierAndRawTable()
    {
        s->calNbPoint = 0;
        s->calTable.calNbPoint = 2;
        s->calTable.calRef[0] = 21.25;
        s->calTable.calLogg[0] = 1234.9;
        window->UpdateCalTable();
        QCOMPARE(ui->m_tableWidgetCal->columnCount(), 2);
        QCOMPARE(cell(0, 0), QString("21.25"));
        QCOMPARE(cell(0, 1), QString("1234"));
        s->calTable.calNbPoint = 40;
        window->UpdateCalTable();
        QCOMPARE(cell(0, 0), QString("<none>"));

        ui->m_lineEditCalId->setText("S42");
        emit ui->m_lineEditCalId->editingFinished();
        QCOMPARE(s->sensorId, QString("S42"));
    }

    void roundDouble_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("-2.5, 0") << -2.5 << 0 << -2.0;
        QTest::newRow("2.5, 0") << 2.5 << 0 << 3.0;
        QTest::newRow("-0.125, 2") << -0.125 << 2 << -0.12;
        QTest::newRow("0.125, 2") << 0.125 << 2 << 0.13;
        QTest::newRow("-2.6, 0") << -2.6 << 0 << -3.0;
    }
    void roundDouble()
    {
        QFETCH(double, x);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(MainWindow::RoundDouble(x, decimals), expected);
    }
};

BRELVANA_TEST(TestCalPointsTab)
#include "tst_calpointstab.moc"
