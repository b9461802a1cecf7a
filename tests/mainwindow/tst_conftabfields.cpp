/*
 * Checks that an edit in the configuration tab reaches the right bytes of the recording's binary
 * image, is cut to what the field holds and leaves the neighbouring bytes alone. Each test opens a
 * ConfWindow of its own, so none depends on the one before. It drives the real widgets or window
 * methods, then reads the result back, mostly by absolute image offset and often from the widget
 * or record too. Dialogs are answered by actions handed to a ModalDriver, which must be queued
 * before the click that opens them. The graph test reads the driver's PDF range fields instead of
 * image bytes.
 */
#include "confwindow.h"
#include "cplot.h"
#include "modaldriver.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <qcustomplot.h>

namespace {
// Offsets of the identity fields by model: name, serial, description, password.
struct Fields
{
    // The spacing is the same for each model, one byte more than the longest text: 164 + 17 = 181,
    // 181 + 17 = 198 (16 characters each), then 198 + 33 = 231 (32 characters).
    int name, serial, description, password;
};
Fields fieldsOf(const QString& model)
{
    if (model == "v7Mu")
        return {244, 261, 278, 311};
    if (model == "kPod")
        return {444, 461, 478, 511};
    // Shared by v7LcdMu and v7Lcd, but also the result for any unknown name: a model with other
    // offsets needs a branch above.
    return {164, 181, 198, 231};
}

// Searches row by row and returns the first cell whose text contains the label, so a label must
// not also be part of an earlier cell's text. Cells without an item are skipped; callers check for
// null.
QTableWidgetItem* tableItem(QTableWidget* table, const QString& label)
{
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->item(r, c))
                if (item->text().contains(label))
                    return item;
    return nullptr;
}

ModalDriver::Action setPassword(const QString& password)
{
    // The password is captured by value because the action runs later, once the dialog is open.
    // Widgets are found by object name, so renaming one in the dialog breaks this.
    return [password](QDialog* d) {
        d->findChild<QRadioButton*>("m_radioButtonPass")->click();
        d->findChild<QLineEdit*>("m_lineEditPass1")->setText(password);
        d->findChild<QLineEdit*>("m_lineEditPass2")->setText(password);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}
}  // namespace

// The configuration tab's own fields write straight into the current recording's
// image at each model's offsets: identity, trips, password, statement of accuracy,
// and the graph's view into the manual logger-PDF range.
class TestConfTabFields : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs identity() once for each row; the column name must match the QFETCH there.
    void identity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("multi-use") << "v7Mu";
        QTest::newRow("box") << "kPod";
    }
    void identity()
    {
        QFETCH(QString, model);
        ConfWindow w;
        QVERIFY(w.open(model));
        const Fields f = fieldsOf(model);

        // A 40-character description is cut to 32 in the edit and in the image.
        const QString forty = QString("0123456789").repeated(4);
        // setText alone is enough here, as the description is taken on each text change. Name and
        // serial below are taken when editing finishes, which setText does not signal, so the test
        // emits that itself.
        w.ui->m_lineEditConfDeviceDescription->setText(forty);
        QCOMPARE(w.ui->m_lineEditConfDeviceDescription->text(), forty.left(32));
        QCOMPARE(w.text(f.description, 33), forty.left(32).toLatin1());

        // Name and serial: Latin-1, at most 16 characters, never over the next field.
        const QByteArray serialBefore = w.image().mid(f.serial, 17);
        w.ui->m_lineEditConfDeviceName->setText(QString::fromUtf8("Kühlraum Nord-Ost 12"));
        emit w.ui->m_lineEditConfDeviceName->editingFinished();
        // The 20 characters lose "t 12". The ü counts as one byte in Latin-1; in UTF-8 the 16
        // characters kept would take 17.
        QCOMPARE(w.text(f.name, 17), QString::fromUtf8("Kühlraum Nord-Os").toLatin1());
        QCOMPARE(w.rec().strName, QString::fromUtf8("Kühlraum Nord-Os"));
        // The serial starts right behind the name, so a name written too long would show here
        // first. The description is checked again below for the same reason, as it follows the
        // serial.
        QCOMPARE(w.image().mid(f.serial, 17), serialBefore);
        w.ui->m_lineEditConfDeviceSerial->setText("SN-0000000000000099");
        emit w.ui->m_lineEditConfDeviceSerial->editingFinished();
        QCOMPARE(w.text(f.serial, 17), QByteArray("SN-0000000000000"));
        QCOMPARE(w.rec().strSerial, QString("SN-0000000000000"));
        QCOMPARE(w.text(f.description, 33), forty.left(32).toLatin1());
    }

    void trips_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("multi-use") << "v7Mu";
    }
    void trips()
    {
        QFETCH(QString, model);
        ConfWindow w;
        QVERIFY(w.open(model));
        QTableWidget* table = w.ui->m_tableWidgetTable;
        // The item is looked up after each refresh, so no pointer from an earlier table is used.
        // Emitting the signal directly spares the test from needing a visible row to click.
        auto doubleClick = [&](const QString& label) {
            w.window->ForceRefreshTable();
            QTableWidgetItem* item = tableItem(table, label);
            QVERIFY2(item, qPrintable(label));
            emit table->itemDoubleClicked(item);
        };

        // 70000 trips: shown and stored as 65535, the "no limit" value.
        w.ui->m_lineEditConfMaxTrip->setText("70000");
        QCOMPARE(w.ui->m_lineEditConfMaxTrip->text(), QString("65535"));
        // Offset 6 holds the trip limit, offset 4 the current trip, both 16 bits. A plain cast
        // would have stored 70000 - 65536 = 4464.
        QCOMPARE(w.u16(6), quint16(0xFFFF));
        w.ui->m_lineEditConfCurrentTrip->setText("4");
        QCOMPARE(w.u16(4), quint16(4));

        // "Trips Remaining:" toggles between no limit and one trip (current trip 0).
        doubleClick("Trips Remaining:");
        QCOMPARE(w.u16(6), quint16(1));
        QCOMPARE(w.u16(4), quint16(0));
        QCOMPARE(w.ui->m_lineEditConfMaxTrip->text(), QString("1"));
        doubleClick("Trips Remaining:");
        QCOMPARE(w.u16(6), quint16(0xFFFF));

        // "Trip Number:" resets the current trip.
        w.ui->m_lineEditConfCurrentTrip->setText("7");
        QCOMPARE(w.u16(4), quint16(7));
        doubleClick("Trip Number:");
        QCOMPARE(w.u16(4), quint16(0));
        QCOMPARE(w.ui->m_lineEditConfCurrentTrip->text(), QString("0"));
        // Resetting the current trip must not touch the limit, still "no limit" from the toggle
        // above.
        QCOMPARE(w.u16(6), quint16(0xFFFF));
    }

    void boxOdometer()
    {
        ConfWindow w;
        QVERIFY(w.open("kPod"));
        w.setU32(592, 12345);
        // The odometer was written behind the window's back, so the table has to be refilled
        // before its cell is looked up.
        w.window->ForceRefreshTable();
        QTableWidgetItem* item = tableItem(w.ui->m_tableWidgetTable, "Odometer");
        QVERIFY(item);
        const quint16 trips = w.u16(6);
        emit w.ui->m_tableWidgetTable->itemDoubleClicked(item);
        QCOMPARE(w.u32(592), 0u);
        // Only the 32-bit odometer is zeroed; the trip limit stays as it was.
        QCOMPARE(w.u16(6), trips);
    }

    void password_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("box") << "kPod";
    }
    void password()
    {
        QFETCH(QString, model);
        ConfWindow w;
        QVERIFY(w.open(model));
        const int field = fieldsOf(model).password;
        ModalDriver driver;
        driver.add(setPassword("abc"));
        w.ui->m_pushButtonConfPassword->click();
        // Three encoded bytes and 14 zeros make up the whole 17-byte field, so leftovers behind a
        // short password would be noticed.
        QCOMPARE(w.image().mid(field, 17), CMainApp::EncodePassword("abc") + QByteArray(14, '\0'));

        // Sixteen accented letters take 32 bytes: refused, nothing changes.
        QStringList messages;
        driver.add(setPassword(QString(16, QChar(0xE9))));
        // Second in the queue, for the message that follows the password dialog. A dialog of
        // another kind adds an empty string, so the comparison below fails instead of the cast
        // crashing the test.
        driver.add([&messages](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            messages << (box ? box->text() : QString());
            d->done(QDialog::Accepted);
        });
        w.ui->m_pushButtonConfPassword->click();
        // Said in bytes, as the limit is counted.
        QCOMPARE(messages, QStringList{"The logger holds a password of at most 16 bytes: this one takes 32, as letters "
                                       "beyond A to Z take two or more bytes each. The password was not changed."});
        QCOMPARE(w.image().mid(field, 17), CMainApp::EncodePassword("abc") + QByteArray(14, '\0'));
        QCOMPARE(w.ui->m_lineEditConfPassword->text(), QString("abc"));
        QCOMPARE(w.rec().strPassword, QString("abc"));

        // Production's password: cut at a character boundary to what the field holds.
        w.window->SetPassword(QString(10, QChar(0xE9)));
        // Ten letters of two bytes take 20, and the field holds 16: eight letters remain. With the
        // closing zero that is again 17 bytes.
        QCOMPARE(w.ui->m_lineEditConfPassword->text(), QString(8, QChar(0xE9)));
        QCOMPARE(w.image().mid(field, 17), CMainApp::EncodePassword(QString(8, QChar(0xE9))) + QByteArray(1, '\0'));

        driver.add([](QDialog* d) {
            d->findChild<QRadioButton*>("m_radioButtonNoPass")->click();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        w.ui->m_pushButtonConfPassword->click();
        // The field was full before this step, so a clear that stopped early would leave bytes
        // behind.
        QCOMPARE(w.image().mid(field, 17), QByteArray(17, '\0'));
    }

    void statementOfAccuracy_data()
    {
        QTest::addColumn<QString>("model");
        // Bits that must be on, and bits that must be off, once the box is unticked. All others
        // have to keep their value.
        QTest::addColumn<quint16>("set");
        QTest::addColumn<quint16>("cleared");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu" << quint16(0) << quint16(0x20);
        QTest::newRow("single-sensor LCD") << "v7Lcd" << quint16(0) << quint16(0x20);
        QTest::newRow("multi-use") << "v7Mu" << quint16(0) << quint16(0x20);
        QTest::newRow("box: calibration bit instead") << "kPod" << quint16(0x8000) << quint16(0);
    }
    void statementOfAccuracy()
    {
        QFETCH(QString, model);
        QFETCH(quint16, set);
        QFETCH(quint16, cleared);
        ConfWindow w;
        QVERIFY(w.open(model));
        // Starts with 0x20 on and 0x8000 off, so either model's change is visible. From 0x0021,
        // unticking gives 0x0001 on the LCD and multi-use models and 0x8021 on the box, whose 0x20
        // must stay.
        w.setU16(118, quint16((w.u16(118) | 0x20) & ~0x8000));
        const quint16 before = w.u16(118);
        QCheckBox* box = w.ui->m_checkBoxConfStatementOfAccuracy;
        // click() does nothing on a disabled button and toggles an enabled one, so the box has to
        // be enabled and ticked first.
        w.fill([&] {
            box->show();
            box->setEnabled(true);
            box->setChecked(true);
        });
        // Cleared after the setup, so the flags checked below come from the click alone.
        w.app->serverFlags = 0;
        box->click();
        QVERIFY(!box->isChecked());
        const quint16 after = w.u16(118);
        QCOMPARE(quint16(after & set), set);
        QCOMPARE(quint16(after & cleared), quint16(0));
        QCOMPARE(quint16(after & ~(set | cleared)), quint16(before & ~(set | cleared)));
        // The box asks no server: nothing waits for an answer, which counts as given.
        const bool isBox = model == "kPod";
        QCOMPARE(bool(w.app->serverFlags & ServerFlagCalSetOnArrival), !isBox);
        QCOMPARE(bool(w.app->serverFlags & ServerFlagCalFileAnswered), isBox);
    }

    void graphRangeToPdf_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("temperature") << 0;
        QTest::newRow("humidity") << 1;
    }
    void graphRangeToPdf()
    {
        QFETCH(int, channel);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH", [](LoggerVolume::Params& p) {
            p.temperatures.clear();
            p.humidities.clear();
            // Sixty records, so the zoom to records 10 to 30 ends well inside the recording.
            for (int i = 0; i < 60; ++i) {
                p.temperatures << 20 + i % 5;
                p.humidities << 40 + i % 7;
            }
        }));
        loggerStruct& rec = w.rec();
        QList<int> list{0};
        w.window->RefreshPlot(&list, true);
        QVERIFY(w.window->Plot());
        // Zoom: records 10 to 30, values far beyond the sensor's range.
        QCustomPlot* plot = w.ui->m_widgetGraph;
        // A hidden widget gets no resize event: its drawing area is set as one would.
        plot->setViewport(QRect(0, 0, 1000, 600));
        // The plot lays out its axes while replotting, so this comes before the zoom is set and
        // read back.
        plot->replot();
        const double t0 = rec.xData.at(0).first();
        plot->xAxis->setRange(t0 + 10 * double(rec.interval), t0 + 30 * double(rec.interval));
        plot->yAxis->setRange(-500, 500);
        plot->replot();
        // A rectangle in data units: left and right are record numbers, top and bottom are values.
        const QRect view = w.window->Plot()->GetCurrentViewCoordinate(&rec);

        if (channel == 0)
            w.window->SetGraphTempRange2PDF();
        else
            w.window->SetGraphHumRange2PDF();
        Cv7LcdMu* d = rec.m_v7LcdMu;
        const channelStruct& limits = channel == 0 ? d->image.intTemp : d->image.intHum;
        QVERIFY(d->pdfRangeManual[channel]);
        // The channel is the index into the PDF arrays (0 temperature, 1 humidity); setting one
        // must leave the other automatic.
        QVERIFY(!d->pdfRangeManual[1 - channel]);
        // The view of -500 to 500 is cut to the sensor's limits. The cast keeps the sign of a
        // limit below zero: the bits 0xFFE2 mean -30, not 65506.
        QCOMPARE(d->pdfRangeMax[channel], double(qint16(limits.rangeHigh)));
        QCOMPARE(d->pdfRangeMin[channel], double(qint16(limits.rangeLow)));
        // Record number times interval gives the offset from the start: record 10 at 60 seconds is
        // 600 seconds in. The number is widened first so the product is computed in 64 bits.
        QCOMPARE(d->pdfRangeStart[channel], rec.startDateTime.addSecs(qint64(view.left()) * rec.interval));
        QCOMPARE(d->pdfRangeEnd[channel], rec.startDateTime.addSecs(qint64(view.right()) * rec.interval));
        QVERIFY(qAbs(view.left() - 10) <= 1);
        QVERIFY(qAbs(view.right() - 30) <= 1);

        // A view inside the range is taken as it is.
        plot->yAxis->setRange(double(qint16(limits.rangeLow)) + 5, double(qint16(limits.rangeLow)) + 20);
        plot->replot();
        const QRect inner = w.window->Plot()->GetCurrentViewCoordinate(&rec);
        if (channel == 0)
            w.window->SetGraphTempRange2PDF();
        else
            w.window->SetGraphHumRange2PDF();
        // QRect's bottom is its larger coordinate, so it carries the maximum and top the minimum.
        QCOMPARE(d->pdfRangeMax[channel], double(inner.bottom()));
        QCOMPARE(d->pdfRangeMin[channel], double(inner.top()));
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file, not a header.
BRELVANA_TEST(TestConfTabFields)
#include "tst_conftabfields.moc"
