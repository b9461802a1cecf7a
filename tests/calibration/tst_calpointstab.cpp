/*
 * Exercises the calibration points tab by changing settings or widgets and comparing the table,
 * graph, status bar and stored values. Tests that write settings directly call UpdateCalTable
 * afterwards to bring them to the screen, whereas edits made through widgets must reach the
 * settings by themselves. Typed numbers are tested at three levels: table cells, spin boxes and
 * the TypedNumber reader they are measured against. Locale tests change the process-wide default
 * locale, which cleanup puts back.
 */
#include "brelvanatest.h"
#include "../mainwindow/quietwindow.h"
#include "ccal.h"
#include "cfile.h"
#include "clcdmenu.h"
#include "cv7lcdmu.h"
#include "cmainapp.h"
#include "mainwindow.h"
#include "../app/storefixture.h"
#include "loggertype.h"
#include "startup.h"
#include "typednumber.h"
#include "ui_mainwindow.h"

#include <qcustomplot.h>

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <QStatusBar>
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
        // Temperature and humidity share one table; starting on temperature fixes which set the
        // tests see until they switch.
        ui->m_radioButtonCalTemp->setChecked(true);
    }
    void cleanup()
    {
        closeWindow();
        // The default locale belongs to the whole process, so without this a German or Dutch one
        // would carry over into later tests.
        QLocale::setDefault(QLocale::c());
    }

    void countOfOneOrTwoBecomesThree()
    {
        s->calNbPoint = 0;
        // Leftovers in the third point. Asking for 2 points yields 3, and the point added that way
        // must start from zero instead of showing these.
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
        // The error column is reference minus logged value: for the first point -10 - (-10.4) =
        // 0.4, the text expected in column 2.
        const double ref[] = {-10, 20, 45}, logg[] = {-10.4, 20.1, 44.5};
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = ref[i];
            s->calLogg[i] = logg[i];
        }
        s->calNbPointHum = 4;
        for (int i = 0; i < 4; ++i) {
            // The humidity set differs in count and values, so a mix-up shows. Its last logged
            // value is 20 * 3 + 11 = 71, checked after the switch.
            s->calRefHum[i] = 20.0 * i + 10;
            s->calLoggHum[i] = 20.0 * i + 11;
        }
        window->UpdateCalTable();
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 3);
        QCOMPARE(cell(0, 0), QString("-10"));
        QCOMPARE(cell(0, 2), QString("0.4"));
        QCOMPARE(ui->m_tableWidgetCal->horizontalHeaderItem(3)->text(), QString("New"));
        // The "New" column is a result, so it must refuse editing, while the reference column
        // beside it accepts it.
        QVERIFY(!(ui->m_tableWidgetCal->item(0, 3)->flags() & Qt::ItemIsEditable));
        QVERIFY(ui->m_tableWidgetCal->item(0, 0)->flags() & Qt::ItemIsEditable);
        // The fits ran and the graph is drawn.
        QVERIFY(ui->m_listWidgetCalInfo->count() > 0);
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 4);

        // The click alone has to refresh the table and the count box; UpdateCalTable is not called
        // here.
        ui->m_radioButtonCalHum->click();
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 4);
        QCOMPARE(ui->m_spinBoxCalNbPoints->value(), 4);
        QCOMPARE(cell(3, 1), QString("71"));
    }

    // One refresh, as after Get or an opened file, draws the trend of the points shown, not
    // the coefficients that were stored before: three errors of 0.05 give a flat line.
    void trendFollowsThePointsAtOnce_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::newRow("temperature") << true;
        QTest::newRow("humidity") << false;
    }
    void trendFollowsThePointsAtOnce()
    {
        QFETCH(bool, temperature);
        const double ref[] = {0, 20, 40};
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = s->calRefHum[i] = ref[i];
            // Reference minus logged value is 0.05 at all three points, in both sets, so a correct
            // fit is constant whichever set is shown.
            s->calLogg[i] = s->calLoggHum[i] = ref[i] - 0.05;
        }
        s->calNbPoint = s->calNbPointHum = 3;
        // Left by an earlier calibration.
        s->calCoeff[0] = 1.0;
        s->calCoeff[1] = s->calCoeff[2] = 0.0;
        // Stale humidity coefficients, also far from a flat 0.05, so a trend drawn from them would
        // fail the check below.
        s->calCoeffHumC0 = 5.0;
        s->calCoeffHumC1 = 2.0;
        (temperature ? ui->m_radioButtonCalTemp : ui->m_radioButtonCalHum)->setChecked(true);
        window->UpdateCalTable();
        QCustomPlot* plot = ui->m_widgetGraphCal;
        QCOMPARE(plot->graphCount(), 4);
        QCPGraph* trend = plot->graph(1);
        // Graph 1 is the trend line. Fixing its sample count also keeps the loop below from
        // passing on an empty graph.
        QCOMPARE(trend->data()->size(), 21);
        for (auto it = trend->data()->constBegin(); it != trend->data()->constEnd(); ++it)
            QVERIFY2(qAbs(it->value - 0.05) < 1e-6, qPrintable(QString("%1 at %2").arg(it->value).arg(it->key)));
    }

    void newErrorIsCutToThreeDecimals_data()
    {
        QTest::addColumn<double>("newErr");
        QTest::addColumn<QString>("shown");
        // Cutting goes toward zero: rounding would give -0.013 here and 0.050 in the next row.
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
        // Written straight into the settings. With the fits skipped, the refresh must leave it
        // alone and merely format it.
        s->calNewErr[1] = newErr;
        window->UpdateCalTable();
        QCOMPARE(cell(1, 3), shown);
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 0);
    }

    // A cell takes the point or the interface language's decimal sign, never a group
    // separator, whatever the computer's locale; anything else is refused, marked and
    // said, and nothing is stored.
    void cellEditsParseInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("stored");
        const int english = 3;
        // Pairs a computer locale with the index of its own interface language, so the loop can
        // test that locale under both English and its own language.
        const QList<QPair<QString, int>> systems{{"de_DE", 2}, {"es_ES", 10}, {"nl_NL", 5}, {"en_US", english}};
        for (const auto& system : systems) {
            const QString name = system.first;
            const QByteArray bytes = name.toUtf8();
            // addRow formats printf-style and needs a char pointer; bytes has to stay alive as
            // long as n is used.
            const char* n = bytes.constData();
            // The last column is the value stored afterwards. Refused rows expect 1.5, the logged
            // value the test puts in beforehand.
            QTest::addRow("%s 20.125", n) << name << english << "20.125" << false << 20.125;
            QTest::addRow("%s -0.125", n) << name << english << "-0.125" << false << -0.125;
            QTest::addRow("%s 1.500", n) << name << english << "1.500" << false << 1.5;
            QTest::addRow("%s 21,5 English interface", n) << name << english << "21,5" << true << 1.5;
            // For en_US the own language is English, so the comma is refused and 1.5 stays; the
            // other three languages read 21.5.
            QTest::addRow("%s 21,5 own interface", n) << name << system.second << "21,5" << (system.second == english)
                                                       << (system.second == english ? 1.5 : 21.5);
            // Even where the point groups thousands, as in German, this must be 1.5 and not 1500.
            QTest::addRow("%s 1.500 own interface", n) << name << system.second << "1.500" << false << 1.5;
        }
        QTest::newRow("German interface, grouped") << "de_DE" << 2 << "1.234,5" << true << 1.5;
        QTest::newRow("English interface, grouped") << "en_US" << english << "1,234.5" << true << 1.5;
        QTest::newRow("two numbers") << "en_US" << english << "20 5" << true << 1.5;
        QTest::newRow("no number") << "en_US" << english << "abc" << true << 1.5;
        // Surrounding blanks do not matter to the number, yet the accepted cell keeps the text
        // exactly as typed.
        QTest::newRow("blanks around") << "de_DE" << 2 << " 4,25 " << false << 4.25;
    }
    void cellEditsParseInTheInterfaceLanguage()
    {
        QFETCH(QString, system);
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(double, stored);
        // Set before the refresh and the edit, so that both run under the foreign computer locale.
        QLocale::setDefault(QLocale(system));
        s->language = language;
        s->calNbPoint = 3;
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = 10.0 * (i + 1);
            s->calLogg[i] = 1.5;
        }
        window->UpdateCalTable();
        // Taken after the refresh, as the baseline showing that the edit did not recalculate the
        // errors.
        const double error = s->calNewErr[1];
        // An old message would spoil both outcomes: accepted input expects an empty status bar,
        // refused input expects one quoting the typed text.
        window->statusBar()->clearMessage();
        // Changing an item's text emits the table's change signal, as a finished edit does, and so
        // runs the tab's own handling. Column 1 holds the logged value and row 1 is the second
        // point.
        ui->m_tableWidgetCal->item(1, 1)->setText(typed);
        QCOMPARE(s->calLogg[1], stored);
        settingStruct saved;
        app->file->LoadSetting(&saved);
        QTableWidgetItem* item = ui->m_tableWidgetCal->item(1, 1);
        if (refused) {
            // The point's value again, the cell marked, the reason said.
            QCOMPARE(cell(1, 1), QString("1.5"));
            QVERIFY(item->data(Qt::BackgroundRole).isValid());
            QVERIFY(!item->toolTip().isEmpty());
            QVERIFY(window->statusBar()->currentMessage().contains(typed));
            // A number typed afterwards clears the mark.
            item->setText("2");
            // Recovery is tested on the same item: the valid number must be stored and the mark
            // removed, not just the old value put back.
            QCOMPARE(s->calLogg[1], 2.0);
            QVERIFY(!item->data(Qt::BackgroundRole).isValid());
        } else {
            // Accepted text is not reformatted: "1.500" stays "1.500" although 1.5 is stored.
            QCOMPARE(cell(1, 1), typed);
            QVERIFY(!item->data(Qt::BackgroundRole).isValid());
            QVERIFY(window->statusBar()->currentMessage().isEmpty());
        }
        // No refresh until "Calc.".
        QCOMPARE(s->calNewErr[1], error);
    }

    // Spin boxes take typed numbers by the same rule: the interface language's decimal
    // sign or the point, never a group separator, whatever the computer's locale.
    void typedIntoSpinBoxes_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("box");  // "offset" of the calibration tab, "LCD menu" range
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        const int english = 3, german = 2, dutch = 5;
        // Typing happens key by key, so a sign that is not taken drops out and the digits close
        // up. The value column therefore holds what remains: "2,5" becomes 25 and "8.5" becomes
        // 85.
        QTest::newRow("de_DE, English interface, point") << "de_DE" << english << "offset" << "20.25" << 20.25;
        QTest::newRow("de_DE, German interface, point") << "de_DE" << german << "offset" << "20.25" << 20.25;
        QTest::newRow("de_DE, German interface, comma") << "de_DE" << german << "offset" << "-0,75" << -0.75;
        QTest::newRow("en_US, Dutch interface, point") << "en_US" << dutch << "offset" << "1.50" << 1.5;
        // The comma is no sign of an English interface: the key is not taken.
        QTest::newRow("en_US, English interface, comma") << "en_US" << english << "offset" << "2,5" << 25.0;
        QTest::newRow("nl_NL, English interface, point") << "nl_NL" << english << "offset" << "1.500" << 1.5;
        // The LCD menu dialog's whole-number range boxes take neither sign, in any language.
        QTest::newRow("LCD menu, de_DE, German interface, point") << "de_DE" << german << "LCD menu" << "8.5" << 85.0;
        QTest::newRow("LCD menu, de_DE, German interface, comma") << "de_DE" << german << "LCD menu" << "6,5" << 65.0;
        QTest::newRow("LCD menu, en_US, English interface, comma") << "en_US" << english << "LCD menu" << "7,5" << 75.0;
        QTest::newRow("LCD menu, nl_NL, English interface, point") << "nl_NL" << english << "LCD menu" << "4.2" << 42.0;
    }
    void typedIntoSpinBoxes()
    {
        QFETCH(QString, system);
        QFETCH(int, language);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, value);
        // The window from init was opened before this row's locale and language were known. It is
        // closed, both are set, and a new one is opened so that it starts with them.
        closeWindow();
        QLocale::setDefault(QLocale(system));
        {
            // The inner block destroys the QSettings object, which writes its pending changes,
            // before the window opens again.
            QScopedPointer<QSettings> store(nativeStore());
            store->setValue("Settings/appVersion", "1.26.01");
            store->setValue("Settings/language", language);
        }
        openWindow();
        // The LCD menu of a multi-sensor LCD recording, opened from the window as the
        // configuration tab opens it, its range boxes in use.
        Cv7LcdMu driver(app);
        driver.image.intTemp.rangeLow = -40;
        driver.image.intTemp.rangeHigh = 85;
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &driver;
        CLcdMenu menu(window, &rec);
        QAbstractSpinBox* spin = nullptr;
        if (box == "LCD menu") {
            auto* range = menu.findChild<QSpinBox*>("m_spinBoxPdfRangeMax");
            QVERIFY(range);
            range->setEnabled(true);
            // A known start value, different from the expected results, so keys that had no effect
            // cannot pass as success. The offset box is set to 0 for the same reason.
            range->setValue(1);
            spin = range;
        } else {
            // The offset box, enabled as with a logger of its model.
            auto* offset = ui->m_spinBoxCalOffsetTemp;
            // A child stays disabled while a parent is, and a disabled widget takes no keys, so
            // the whole chain up to the window is enabled.
            for (QWidget* w = offset; w; w = w->parentWidget())
                w->setEnabled(true);
            offset->setValue(0.0);
            spin = offset;
        }
        spin->setFocus();
        // With the old text selected, the first key replaces it instead of adding to it.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // Turns the typed text into the box's value at once, without waiting for Enter or loss of
        // focus.
        spin->interpretText();
        // QSpinBox and QDoubleSpinBox share just the abstract base, which has no value(). A null
        // result here means the offset box is under test.
        auto* whole = qobject_cast<QSpinBox*>(spin);
        QCOMPARE(whole ? double(whole->value()) : qobject_cast<QDoubleSpinBox*>(spin)->value(), value);
        // The displayed text is checked as well: a whole-number box shows neither sign, and the
        // offset box must not show the one its language does not use.
        if (whole)
            QVERIFY2(!spin->text().contains('.') && !spin->text().contains(','), qPrintable(spin->text()));
        else
            QVERIFY2(!spin->text().contains(TypedNumber::DecimalSign(language) == QLatin1Char(',') ? '.' : ','),
                     qPrintable(spin->text()));
    }

    // The one rule for typed numbers, language by language.
    void typedNumbers_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        for (int language = 0; language < LanguageCount; ++language) {
            // The expectation follows the language's own sign: "21,5" reads as 21.5 where that is
            // a comma and is refused elsewhere, while the point is accepted in every language.
            const bool comma = TypedNumber::DecimalSign(language) == QLatin1Char(',');
            const QByteArray bytes = LanguageCaption(language).toUtf8();
            const char* n = bytes.constData();
            QTest::addRow("%s 20.125", n) << language << "20.125" << true << 20.125;
            QTest::addRow("%s 1.500", n) << language << "1.500" << true << 1.5;
            QTest::addRow("%s 21,5", n) << language << "21,5" << comma << (comma ? 21.5 : 0.0);
            QTest::addRow("%s 1,500", n) << language << "1,500" << comma << (comma ? 1.5 : 0.0);
            // With both signs present, one would have to be a group separator, so this row and the
            // next are refused in every language.
            QTest::addRow("%s 1.500,5", n) << language << "1.500,5" << false << 0.0;
            QTest::addRow("%s 1,500.5", n) << language << "1,500.5" << false << 0.0;
        }
        QTest::newRow("empty") << 3 << "" << false << 0.0;
        QTest::newRow("infinite") << 3 << "inf" << false << 0.0;
        // Exponent notation counts as a number, unlike "inf" in the row above.
        QTest::newRow("exponent") << 3 << "1e2" << true << 100.0;
        // A language index beyond the list must not break the reader; the comma is refused there,
        // as in a language that uses the point.
        QTest::newRow("out of range index") << 40 << "21,5" << false << 0.0;
    }
    void typedNumbers()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(double, value);
        // The computer's locale plays no part.
        QLocale::setDefault(QLocale(QLocale::German));
        // Refused rows expect 0.0, the start value, so a failed read must not leave a partly read
        // number behind.
        double got = 0.0;
        QCOMPARE(TypedNumber::Read(typed, language, &got), read);
        QCOMPARE(got, value);
    }

    void identifierAndRawTable()
    {
        // With no points in the set, the tab shows calTable instead, in two columns rather than
        // four.
        s->calNbPoint = 0;
        s->calTable.calNbPoint = 2;
        s->calTable.calRef[0] = 21.25;
        // The raw logged value is shown as a whole number, cut and not rounded: 1234.9 appears as
        // 1234.
        s->calTable.calLogg[0] = 1234.9;
        window->UpdateCalTable();
        QCOMPARE(ui->m_tableWidgetCal->columnCount(), 2);
        QCOMPARE(cell(0, 0), QString("21.25"));
        QCOMPARE(cell(0, 1), QString("1234"));
        // A count of 40 must not be used to fill rows; the table ends up without an item even in
        // its first cell.
        s->calTable.calNbPoint = 40;
        window->UpdateCalTable();
        QCOMPARE(cell(0, 0), QString("<none>"));

        ui->m_lineEditCalId->setText("S42");
        // setText does not emit editingFinished, so the signal is sent by hand to run the code
        // that stores the identifier.
        emit ui->m_lineEditCalId->editingFinished();
        QCOMPARE(s->sensorId, QString("S42"));
    }

    void roundDouble_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // Ties go upward, not away from zero: -2.5 gives -2 and 2.5 gives 3. With two decimals,
        // -0.125 gives -0.12 and 0.125 gives 0.13. The value 0.125 is exact in binary, so these
        // are true ties.
        QTest::newRow("-2.5, 0") << -2.5 << 0 << -2.0;
        QTest::newRow("2.5, 0") << 2.5 << 0 << 3.0;
        QTest::newRow("-0.125, 2") << -0.125 << 2 << -0.12;
        QTest::newRow("0.125, 2") << 0.125 << 2 << 0.13;
        // Not a tie, so it goes to the nearest whole number, -3; plain truncation would give -2.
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
