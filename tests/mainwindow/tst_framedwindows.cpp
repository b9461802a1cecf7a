#include "cabout.h"
#include "cfirmware.h"
#include "citaliantimezone.h"
#include "clcdmenu.h"
#include "cmessage.h"
#include "confwindow.h"
#include "cpass.h"
#include "cpassask.h"
#include "csettings.h"
#include "ctemplatebutton.h"
#include "cuseradminnewpass.h"
#include "cuseradminpass.h"
#include "framedscreen.h"
#include "logindriver.h"
#include "startup.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

QString rectText(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Whether a widget lies in what a scroll area scrolls: the area itself is looked at.
bool scrolled(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    }
    return false;
}

// What of a window lies outside the screen's available area: its frame (title bar
// and borders), its status bar, its buttons, its scrolled areas.
QStringList outside(QWidget* window)
{
    const QRect area = window->screen()->availableGeometry();
    const QString name = window->metaObject()->className();
    QStringList out;
    if (!area.contains(window->frameGeometry()))
        out << QString("%1's frame %2 (contents %3)").arg(name, rectText(window->frameGeometry()), rectText(window->geometry()));
    QList<QWidget*> parts;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        parts << main->statusBar();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!scrolled(b))
            parts << b;
    for (QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>())
        if (!scrolled(a))
            parts << a;
    for (QWidget* w : parts) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (!area.contains(globalRect(w)))
            out << QString("%1's %2 \"%3\" at %4").arg(name, w->metaObject()->className(), w->objectName(),
                                                       rectText(globalRect(w)));
    }
    if (!out.isEmpty())
        out << QString("available area %1").arg(rectText(area));
    return out;
}

// Shown, placed by the window manager with its frame told, and within the screen.
bool shownWithin(QWidget* window, QString* why)
{
    if (!QTest::qWaitForWindowExposed(window, 60000)) {
        *why = QString("%1 is never shown").arg(window->metaObject()->className());
        return false;
    }
    QWindow* handle = window->windowHandle();
    if (!QTest::qWaitFor([&] { return !handle->frameMargins().isNull(); }, 60000)) {
        *why = QString("no window manager framed %1").arg(window->metaObject()->className());
        return false;
    }
    // A window the window manager placed past an edge is moved in once its frame is
    // known: looked at until it is in, or long after.
    (void)QTest::qWaitFor([&] { return outside(window).isEmpty(); }, 30000);
    *why = outside(window).join("; ");
    return why->isEmpty();
}

}  // namespace

// The main window and every dialog under a real window manager (openbox on an X
// server of the test's own), on the small screens people use: each window's frame,
// its buttons and the main window's status bar lie within the screen's available
// area, in languages of long and of wide words.
class TestFramedWindows : public QObject
{
    Q_OBJECT
private slots:
    void windowsFitWithTheirFrames_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        // Indexes: 2 German, 4 French, 0 Chinese, 9 Japanese.
        QTest::newRow("1366 x 768 en") << QSize(1366, 768) << int(LanguageEnglish);
        QTest::newRow("1366 x 768 de") << QSize(1366, 768) << 2;
        QTest::newRow("1366 x 768 jp") << QSize(1366, 768) << int(LanguageJapanese);
        QTest::newRow("1280 x 800 en") << QSize(1280, 800) << int(LanguageEnglish);
        QTest::newRow("1280 x 800 fr") << QSize(1280, 800) << 4;
        QTest::newRow("1280 x 800 cn") << QSize(1280, 800) << int(LanguageChinese);
        QTest::newRow("1024 x 600 en") << QSize(1024, 600) << int(LanguageEnglish);
        QTest::newRow("1024 x 600 de") << QSize(1024, 600) << 2;
        QTest::newRow("1024 x 600 jp") << QSize(1024, 600) << int(LanguageJapanese);
        QTest::newRow("1024 x 768 de") << QSize(1024, 768) << 2;
        QTest::newRow("1024 x 768 jp") << QSize(1024, 768) << int(LanguageJapanese);
    }
    void windowsFitWithTheirFrames()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        if (!testkit::FramedScreen::isChild()) {
            testkit::FramedScreen framed(screen);
            QString why;
            QVERIFY2(framed.start(&why), qPrintable(why));
            QString output;
            const bool passed = framed.runChild("TestFramedWindows",
                                                QString("windowsFitWithTheirFrames:%1").arg(QTest::currentDataTag()), &output);
            if (!passed) {
                // The child's own report, whole: a message of Qt Test is cut short.
                std::fprintf(stderr, "%s\n", qPrintable(output));
                QStringList failures;
                for (const QString& line : output.split('\n'))
                    if (line.startsWith("FAIL!") || line.contains("Loc: "))
                        failures << line;
                QFAIL(qPrintable(failures.join('\n')));
            }
            return;
        }
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->size(), screen);
        QObject translations;
        InstallTranslations(language, &translations);

        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.app->setting.language = language;
        MainWindow* window = w.window.get();
        // The window's own early fitting runs as at a start.
        QSignalSpy ticks(window->m_timer1s, &QTimer::timeout);
        window->m_timer1s->start();
        window->show();
        QString why;
        QVERIFY2(shownWithin(window, &why), qPrintable(why));
        QTRY_VERIFY(ticks.count() >= 3);
        QVERIFY2(outside(window).isEmpty(), qPrintable(outside(window).join("; ")));
        // Maximised, it takes the available area less its frame.
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized() && window->windowHandle()->windowState() == Qt::WindowMaximized);
        QTRY_VERIFY2(outside(window).isEmpty(), qPrintable(outside(window).join("; ")));
        window->showNormal();
        QTRY_VERIFY(!window->isMaximized());

        // Every dialog of the program, as the program builds it.
        loggerStruct* rec = &w.rec();
        templateButtonStruct button;
        button.caption = "Cold chain";
        const QString longMessage = QString("Restore done.\n/home/user/backup\nRestored: ") +
                                    QStringList(QVector<QString>(1200, QString("20260101.txt")).toList()).join(", ");
        const QList<QPair<QString, std::function<QDialog*()>>> dialogs{
            {"preferences", [&] { return new CSettings(window, &w.app->setting, rec); }},
            {"preferences without a recording", [&] { return new CSettings(window, &w.app->setting, nullptr); }},
            {"about", [&] { return new CAbout(window); }},
            {"timed message", [&] { return new CMessage(window, "Logger configured, please disconnect it.", 60); }},
            {"time-zone reminder", [&] { return new CItalianTimeZone(window, true); }},
            {"template button", [&] { return new CTemplateButton(window, 0, &button, &w.app->setting); }},
            {"LCD menu", [&] { return new CLcdMenu(window, rec); }},
            {"firmware", [&] { return new CFirmware(window, rec, QString()); }},
            {"logger password", [&] { return new CPass(window, QString(), false); }},
            {"password prompt", [&] { return new CPassAsk(window, QString("secret"), false); }},
            {"login", [&] { return new CUserAdminPass(nullptr); }},
            {"new password", [&] { return new CUserAdminNewPass(nullptr, "admin", QString(), QString()); }},
            {"long message", [&] {
                 auto* box = new QMessageBox(QMessageBox::Information, "Brelvana Manager", longMessage, QMessageBox::Ok, window);
                 box->setTextFormat(Qt::PlainText);
                 return static_cast<QDialog*>(box);
             }},
            {"question", [&] {
                 return static_cast<QDialog*>(new QMessageBox(QMessageBox::Question, "Brelvana Manager",
                                                              "Overwrite the logger's configuration?",
                                                              QMessageBox::Yes | QMessageBox::No, window));
             }},
            {"file dialog", [&] { return static_cast<QDialog*>(new QFileDialog(window, "Brelvana Manager File Open")); }},
            {"colour dialog", [&] { return static_cast<QDialog*>(new QColorDialog(Qt::red, window)); }},
        };
        // The login boxes are looked at, not answered.
        testkit::LoginDriver::instance()->setEnabled(false);
        QStringList failed;
        for (const auto& dialog : dialogs) {
            QDialog* d = dialog.second();
            d->show();
            if (!shownWithin(d, &why))
                failed << dialog.first + ": " + why;
            d->close();
            delete d;
        }
        testkit::LoginDriver::instance()->setEnabled(true);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join("\n")));
    }
};

BRELVANA_TEST(TestFramedWindows)
#include "tst_framedwindows.moc"
