#include "confwindow.h"
#include "csettings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTranslator>

namespace {
// Whether a line edit's whole text fits the room its style gives the text.
bool textFits(QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins m = edit->textMargins();
    // Two pixels on each side of the text are the line edit's own.
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= room.width() - m.left() - m.right() - 4;
}

// The captions shown on the current pages narrower than their text.
QStringList cutCaptions(QWidget* window)
{
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        int need = 0;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            need = label->minimumSizeHint().width();
            text = label->text();
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w))
                continue;
            need = box->sizeHint().width();
            text = box->text();
        }
        if (w->width() < need)
            cut << QString("%1 \"%2\" %3 of %4 px").arg(w->objectName(), text).arg(w->width()).arg(need);
    }
    return cut;
}
}  // namespace

// The window on screens of the sizes people use, the configuration fields that must
// show their values whole, and calibration dates that were never set.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("configureScrolls");
        QTest::newRow("1280 x 800") << QSize(1280, 800) << true;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false;
    }
    void windowFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, configureScrolls);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->FitToScreen(screen);
        w.window->resize(1000, 800);
        const QSize least = w.window->minimumSizeHint();
        QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                 qPrintable(QString("least %1 x %2").arg(least.width()).arg(least.height())));
        QVERIFY(w.window->width() <= screen.width() && w.window->height() <= screen.height());
        // Where the screen allows, the configuration tab shows everything without scrolling.
        auto* area = w.ui->m_configure->findChild<QScrollArea*>();
        QVERIFY(area);
        const QSize contents = area->widget()->minimumSizeHint();
        const bool scrolls = area->minimumWidth() < contents.width() || area->minimumHeight() < contents.height();
        QVERIFY2(scrolls == configureScrolls, qPrintable(QString("page %1 x %2, contents %3 x %4, least %5 x %6")
                                                           .arg(area->minimumWidth()).arg(area->minimumHeight())
                                                           .arg(contents.width()).arg(contents.height())
                                                           .arg(least.width()).arg(least.height())));
        // The page is still the tab's own widget.
        QVERIFY(w.ui->m_tabWidget->indexOf(w.ui->m_configure) >= 0);
        QVERIFY(w.ui->m_configure->isAncestorOf(w.ui->m_lineEditConfDeviceName));
    }

    // At the narrowest the window goes, the name and serial still show whole.
    void fieldsShowTheirValuesWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("name of the model") << "m_lineEditConfDeviceName" << "v7LcdMuH";
        QTest::newRow("name, 16 wide letters") << "m_lineEditConfDeviceName" << QString(16, 'W');
        QTest::newRow("serial") << "m_lineEditConfDeviceSerial" << "D0000001";
        QTest::newRow("serial, 16 characters") << "m_lineEditConfDeviceSerial" << "MWMWMWMWMWMWMWMW";
    }
    void fieldsShowTheirValuesWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->FitToScreen(QSize(1280, 800));
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_configure);
        w.window->show();
        w.window->resize(w.window->minimumSizeHint());
        auto* edit = w.window->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        w.fill([&] { edit->setText(text); });
        QCOMPARE(edit->text(), text);
        QTRY_VERIFY(w.window->width() == w.window->minimumSizeHint().width());
        QVERIFY2(textFits(edit), qPrintable(QString("%1 px for %2").arg(edit->width()).arg(text)));
    }

    // Every caption of every page and calibration sub-page, and of the preferences,
    // shows its text whole, in English and in each translation, on a 1920 x 1080 screen.
    void captionsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* suffix : {"", "cn", "de", "dk", "es", "fr", "it", "jp", "nl", "pl", "pt", "vn"})
            QTest::newRow(*suffix ? suffix : "en") << QString(suffix);
    }
    void captionsShowWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->FitToScreen(QSize(1920, 1080));
        w.window->show();
        QStringList cut;
        QTabWidget* pages = w.ui->m_tabWidget;
        QTabWidget* calibration = w.ui->m_tabWidgetCalibration;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const bool hasSubPages = pages->widget(page)->isAncestorOf(calibration);
            for (int sub = 0; sub < (hasSubPages ? calibration->count() : 1); ++sub) {
                if (hasSubPages)
                    calibration->setCurrentIndex(sub);
                QCoreApplication::processEvents();
                cut << cutCaptions(w.window.get());
            }
        }
        // The preferences dialog, each of its pages.
        CSettings preferences(w.window.get(), &w.app->setting, &w.app->loggerList[0]);
        preferences.show();
        // The offscreen screen is small; a person's shows the dialog at its own size.
        preferences.resize(preferences.sizeHint());
        for (QTabWidget* tabs : preferences.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                cut << cutCaptions(&preferences);
            }
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // A logger whose calibration dates were never set shows "not set", never the
    // editors' lowest date.
    void unsetCalibrationDates_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH";
        QTest::newRow("multi-use") << "v7MuH";
        QTest::newRow("LCD") << "v7Lcd";
    }
    void unsetCalibrationDates()
    {
        QFETCH(QString, model);
        ConfWindow w;
        QVERIFY(w.open(model));
        for (QDateEdit* edit : {w.ui->m_dateEditConfCalDate, w.ui->m_dateEditConfCalDue}) {
            QCOMPARE(edit->text(), QString("not set"));
            QVERIFY(!edit->text().contains("1752"));
        }
    }
};

BRELVANA_TEST(TestWindowFit)
#include "tst_windowfit.moc"
