#include "confwindow.h"
#include "clcdmenu.h"
#include "csettings.h"
#include "loggertype.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// The controls that set a value, as a person meets them on a page, and the tabs of a
// group on a page (they would change under the pointer too).
bool setsAValue(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w))
           || qobject_cast<const QTabBar*>(w);
}

QList<QWidget*> valueControls(QWidget* page)
{
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (setsAValue(w) && w->isVisible() && w->isEnabled())
            controls << w;
    return controls;
}

// What the control shows: a wheel that reached it changes this.
QString valueOf(const QWidget* w)
{
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return QString::number(combo->currentIndex());
    if (auto* tabs = qobject_cast<const QTabBar*>(w))
        return QString::number(tabs->currentIndex());
    return QString::number(qobject_cast<const QAbstractSlider*>(w)->value());
}

// One notch of the wheel over the middle of the widget: up is away from the user.
void wheel(QWidget* w, bool up)
{
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent event(at, w->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// The page's scroll area holding the widget, or null where the page does not scroll.
QScrollArea* scrollAreaOf(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            return area;
    return nullptr;
}

// Sends the wheel both ways to each unfocused control: none changes, and a page that
// can scroll scrolls. Returns what went wrong, one line a control.
QStringList wheelOverUnfocused(const QList<QWidget*>& controls, int* scrolled)
{
    QStringList wrong;
    for (QWidget* control : controls) {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        const QString before = valueOf(control);
        QScrollArea* area = scrollAreaOf(control);
        QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
        if (area)
            area->ensureWidgetVisible(control);
        // Down from where it stands, then up again: at least one of them moves a page
        // that scrolls, whatever the end it started at.
        const int start = bar ? bar->value() : 0;
        wheel(control, false);
        const int down = bar ? bar->value() : 0;
        wheel(control, true);
        const int up = bar ? bar->value() : 0;
        if (valueOf(control) != before)
            wrong << QString("%1 changed from \"%2\" to \"%3\"").arg(control->objectName(), before, valueOf(control));
        if (bar && bar->maximum() > 0) {
            if (down > start || up < down)
                ++*scrolled;
            else
                wrong << QString("%1: the page did not scroll (%2, %3, %4 of %5)")
                             .arg(control->objectName()).arg(start).arg(down).arg(up).arg(bar->maximum());
        }
        if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            wrong << QString("%1 takes focus from the wheel").arg(control->objectName());
    }
    return wrong;
}

}  // namespace

// The mouse wheel over a control that sets a value changes it only while the control
// has keyboard focus; otherwise the page under it scrolls. Pages of the main window,
// the preferences and the dialogs, each control of each, with the wheel going both ways.
class TestWheelGuard : public QObject
{
    Q_OBJECT

    ConfWindow w;

    // The window as small as a page must scroll in, shown and active.
    bool showSmall(const QString& model)
    {
        if (!w.open(model))
            return false;
        w.window->show();
        w.window->FitToScreen(QSize(1000, 560));
        w.window->resize(1000, 560);
        return QTest::qWaitForWindowActive(w.window.get(), 30000);
    }

private slots:
    void cleanup() { w.window.reset(); }

    void mainWindowPages_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("subPage");
        for (const char* model : {"v7LcdMuH", "v7Lcd", "v7MuH", "kPod"})
            QTest::addRow("Configure, %s", model) << model << "m_configure" << "";
        QTest::newRow("Production") << "v7LcdMuH" << "m_tabProduction" << "";
        QTest::newRow("User / Admin") << "v7LcdMuH" << "m_tabUserAdmin" << "";
        for (const char* sub : {"m_tabActive", "m_tabReport", "m_tabOffset"})
            QTest::addRow("Calibration, %s", sub) << "v7LcdMuH" << "m_tabCalibration" << sub;
    }
    void mainWindowPages()
    {
        QFETCH(QString, model);
        QFETCH(QString, page);
        QFETCH(QString, subPage);
        QVERIFY(showSmall(model));
        auto* shown = w.window->findChild<QWidget*>(page);
        QVERIFY(shown);
        w.ui->m_tabWidget->setCurrentWidget(shown);
        auto* area = shown->findChild<QScrollArea*>(page + "Scroll");
        QVERIFY(area);
        if (!subPage.isEmpty()) {
            auto* sub = w.window->findChild<QWidget*>(subPage);
            QVERIFY2(sub, qPrintable(subPage));
            // Each production or calibration option enables its own fields: every field shown.
            w.ui->m_tabWidgetCalibration->setCurrentWidget(sub);
            shown = sub;
        }
        for (QWidget* control : shown->findChildren<QWidget*>())
            if (setsAValue(control))
                control->setEnabled(true);
        // Those pages scroll in a window this small, once laid out.
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        const QList<QWidget*> controls = valueControls(shown);
        QVERIFY(!controls.isEmpty());
        int scrolled = 0;
        const QStringList wrong = wheelOverUnfocused(controls, &scrolled);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QCOMPARE(scrolled, controls.size());
    }

    // The preferences pages scroll inside the dialog.
    void preferencesPages()
    {
        settingStruct s;
        s.language = 3;
        s.timeZone = "Europe/Berlin";
        CSettings dialog(nullptr, &s);
        dialog.show();
        dialog.FitToScreen(QSize(1000, 420));
        QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
        auto* tabs = dialog.findChild<QTabWidget*>("m_tabWidgetSettings");
        QVERIFY(tabs);
        int scrolled = 0;
        int controls = 0;
        QStringList wrong;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            const QList<QWidget*> page = valueControls(tabs->widget(i));
            controls += page.size();
            for (const QString& line : wheelOverUnfocused(page, &scrolled))
                wrong << tabs->tabText(i) + ": " + line;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QVERIFY(controls > 0);
        QVERIFY(scrolled > 0);
    }

    // A dialog built on its own and a control added to a page after the window was
    // built are kept from the wheel alike.
    void laterControlsAndDialogs()
    {
        Cv7LcdMu driver;
        driver.image.status = 1u << 26;
        driver.image.intTemp.rangeLow = -40;
        driver.image.intTemp.rangeHigh = 85;
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &driver;
        CLcdMenu menu(nullptr, &rec);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu, 30000));
        for (QSpinBox* spin : menu.findChildren<QSpinBox*>())
            spin->setEnabled(true);
        const QList<QWidget*> dialogControls = valueControls(&menu);
        QVERIFY(dialogControls.size() >= 2);
        int scrolled = 0;
        QStringList wrong = wheelOverUnfocused(dialogControls, &scrolled);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        menu.close();

        QVERIFY(showSmall("v7LcdMuH"));
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_configure);
        auto* area = w.ui->m_configure->findChild<QScrollArea*>();
        QVERIFY(area);
        auto* late = new QSpinBox(area->widget());
        late->setObjectName("late");
        late->setRange(0, 100);
        late->setValue(50);
        auto* lateCombo = new QComboBox(area->widget());
        lateCombo->setObjectName("lateCombo");
        lateCombo->addItems({"a", "b", "c"});
        lateCombo->setCurrentIndex(1);
        late->move(10, area->widget()->height() / 2);
        lateCombo->move(10, area->widget()->height() / 2 + 40);
        late->show();
        lateCombo->show();
        wrong = wheelOverUnfocused({late, lateCombo}, &scrolled);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QCOMPARE(scrolled, 2);
    }

    // A control with keyboard focus still takes the wheel, and the page stays.
    void focusedControlTakesTheWheel_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("sampling rate") << "m_dateTimeEditConfInterval";
        QTest::newRow("alarm level") << "m_spinBoxConfAlarm_IT_H";
        QTest::newRow("alarm slider") << "m_horizontalSlider_IT_H";
        QTest::newRow("start time") << "m_dateTimeEditConfStartTime";
        QTest::newRow("start option") << "m_comboBoxConfStartTemp";
    }
    void focusedControlTakesTheWheel()
    {
        QFETCH(QString, control);
        QVERIFY(showSmall("v7LcdMuH"));
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_configure);
        auto* target = w.window->findChild<QWidget*>(control);
        QVERIFY(target);
        for (QWidget* p = target; p; p = p->parentWidget())
            p->setEnabled(true);
        auto* area = scrollAreaOf(target);
        QVERIFY(area);
        area->ensureWidgetVisible(target);
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        const int scroll = area->verticalScrollBar()->value();
        const QString before = valueOf(target);
        wheel(target, true);
        if (valueOf(target) == before)
            wheel(target, false);
        QVERIFY2(valueOf(target) != before, qPrintable(before));
        QCOMPARE(area->verticalScrollBar()->value(), scroll);
    }
};

BRELVANA_TEST(TestWheelGuard)
#include "tst_wheelguard.moc"
