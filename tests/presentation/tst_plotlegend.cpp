/*
 * Draws recordings on a real plot widget and reads back the legend QCustomPlot builds: where it
 * lies, how wide its entries are, what they say and which pens they show. Each test takes its rows
 * from the matching _data slot, adds recordings to a PlotFixture, sets the legend options, then
 * draws and walks the legend items in order. Recordings, serials, paths and settings must be in
 * place before the draw, because names and position are checked right after it. Nothing is shared
 * between rows: each builds its own fixture and plot.
 */
#include "plotfixture.h"

#include <QTranslator>

// Needed before QTest::addColumn and QFETCH can carry a list of recordings through the data table.
// The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(QList<LoggerVolume::Params>)

namespace {
// Builds four temperatures and, for models ending in H or HT, four values of a second channel,
// which gives the recording a second legend entry. The serial is not set here; tests that compare
// serials assign their own after the call.
LoggerVolume::Params recording(const QString& model, const QString& description = "Demo logger")
{
    LoggerVolume::Params p = PlotFixture::temperatures({20.0, 21.5, 23.0, 22.0}, model);
    // Only names that begin with v7Mu match: "v7MuHT" gets the label "v7Mu", while "v7LcdMuH"
    // differs at its third letter and gets "v7LcdMu".
    p.label = model.startsWith("v7Mu") ? "v7Mu" : "v7LcdMu";
    p.description = description;
    // The field also carries the second channel of the HT model, whose curve is labelled as an
    // ambient temperature and not as humidity.
    if (model.endsWith('H') || model.endsWith("HT"))
        p.humidities = {40.0, 42.0, 44.0, 41.0};
    return p;
}
}  // namespace

// The legend shows every name whole and, placed from a stored rectangle, stays
// inside the axes, whatever the rectangle and the language.
class TestPlotLegend : public QObject
{
    Q_OBJECT
private slots:
    // Seven cases in two languages make fourteen rows. They vary the length of the names, the size
    // of the widget and the stored rectangle, the three things that can push a legend over the
    // edge of the axes.
    void legendHoldsItsNamesInsideTheAxes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<LoggerVolume::Params>>("recordings");
        QTest::addColumn<QRectF>("stored");
        QTest::addColumn<QSize>("size");
        const QList<LoggerVolume::Params> humidity{recording("v7LcdMuH")};
        const QList<LoggerVolume::Params> ambient{recording("v7MuHT")};
        // Two one-channel recordings, so the two entries come from two descriptions instead of two
        // channels. The longer description makes a wide entry.
        const QList<LoggerVolume::Params> two{recording("v7LcdMu", "Walk-in freezer, north wall"),
                                              recording("v7LcdMu", "Dispatch bay")};
        // QRectF takes x, y, width and height, so this rectangle runs from 0.8 to 0.8 + 1.2 = 2.0
        // across. Applied as it stands it would not fit, which makes even the plain row a test of
        // the placing.
        const QRectF factory(0.8, 0.0, 1.2, 0.4);
        for (const char* language : {"", "de"}) {
            const QString l = *language ? language : "en";
            QTest::newRow(qPrintable(l + ", factory rectangle")) << QString(language) << humidity << factory << QSize(800, 600);
            QTest::newRow(qPrintable(l + ", narrow graph")) << QString(language) << humidity << factory << QSize(520, 360);
            QTest::newRow(qPrintable(l + ", high-temperature")) << QString(language) << ambient << factory << QSize(800, 600);
            QTest::newRow(qPrintable(l + ", two recordings")) << QString(language) << two << factory << QSize(800, 600);
            // The far corner lies at 0.97 + 0.3 = 1.27 and 0.95 + 0.3 = 1.25, so the legend has to
            // move up and to the left.
            QTest::newRow(qPrintable(l + ", past the bottom right"))
                << QString(language) << humidity << QRectF(0.97, 0.95, 0.3, 0.3) << QSize(800, 600);
            // Right and bottom edges both come to -0.1 (-0.3 + 0.2 and -0.2 + 0.1): the whole
            // rectangle lies outside, and the legend has to be brought back in.
            QTest::newRow(qPrintable(l + ", before the top left"))
                << QString(language) << humidity << QRectF(-0.3, -0.2, 0.2, 0.1) << QSize(800, 600);
            // Needs no move, but it is small: the width check still asks for the width of the
            // longest name, not for the 0.1 stored.
            QTest::newRow(qPrintable(l + ", inside")) << QString(language) << humidity << QRectF(0.1, 0.1, 0.1, 0.1)
                                                       << QSize(800, 600);
        }
    }
    void legendHoldsItsNamesInsideTheAxes()
    {
        QFETCH(QString, language);
        QFETCH(QList<LoggerVolume::Params>, recordings);
        QFETCH(QRectF, stored);
        QFETCH(QSize, size);
        // Declared before the fixture so that it outlives it. Its destructor takes it off the
        // application again, also when a failed QVERIFY returns early, so a German row does not
        // leak its language into the next one.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + language + ".qm"));
            // Has to come before the draw: texts are translated when they are looked up, so names
            // made earlier would stay in the source language.
            QCoreApplication::installTranslator(&translator);
        }
        PlotFixture f;
        f.widget.resize(size);
        // Multi-use models go through their own add function. Both return the index of the new
        // recording, and a negative result ends the row before anything is drawn.
        for (const LoggerVolume::Params& p : recordings)
            QVERIFY((LoggerVolume::isMultiUse(p.model) ? f.addMultiUse(p) : f.add(p)) >= 0);
        f.settings.showLegends = true;
        f.settings.plotLegendPosition = stored;
        // Cleared together with setting the rectangle, so the draw meets a stored position that
        // has not been applied yet.
        f.settings.plotLegendPositionApplied = false;
        CPlot plot;
        f.draw(plot, f.all());
        // QCustomPlot lays out its elements during a replot; the rectangles read below are valid
        // only after one.
        f.widget.replot();

        QCPLegend* legend = f.widget.legend;
        QVERIFY(legend->visible());
        // Each row yields at least two entries, from two channels or from two recordings. With
        // fewer, the loop below would prove little.
        QVERIFY(legend->itemCount() >= 2);
        // Both rectangles are in widget pixels. QRect::contains also accepts a legend that touches
        // the border of the axes.
        const QRect axes = f.widget.axisRect()->rect();
        const QRect shown = legend->outerRect();
        QVERIFY2(axes.contains(shown), qPrintable(QString("legend %1,%2 %3x%4 in axes %5,%6 %7x%8")
                                                      .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                                      .arg(axes.x()).arg(axes.y()).arg(axes.width()).arg(axes.height())));
        // As wide as its longest name needs, and no wider.
        QCOMPARE(shown.width(), legend->minimumOuterSizeHint().width());
        // Taken from the legend's own font, so that the width worked out below is measured with
        // the font the names are set in.
        const QFontMetrics metrics(legend->font());
        for (int i = 0; i < legend->itemCount(); ++i) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
            // The cast gives null for an entry that does not stand for a plottable, so it is
            // checked before the name is read.
            QVERIFY(item);
            const QString name = item->plottable()->name();
            // An entry is laid out from left to right as margin, icon, gap, text, margin. If the
            // item is narrower than this sum, the end of the name is cut off or runs over the
            // edge.
            const int need = item->margins().left() + legend->iconSize().width() + legend->iconTextPadding() +
                             metrics.horizontalAdvance(name) + item->margins().right();
            QVERIFY2(item->outerRect().width() >= need,
                     qPrintable(QString("\"%1\": %2 of %3 px").arg(name).arg(item->outerRect().width()).arg(need)));
            QVERIFY(axes.contains(item->outerRect()));
        }
        // The stored rectangle is what the user chose; only the drawing moves.
        QCOMPARE(f.settings.plotLegendPosition, stored);
    }

    // With several recordings, each legend entry names its own: a description shared
    // by two loggers takes each one's serial beside it; other entries stay as chosen.
    // A second channel (two humidity loggers) is told apart by its recording too.
    void recordingsToldApart_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<bool>("bySerial");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("same description") << "v7LcdMu" << QStringList{"Cold room", "Cold room"} << false
                                          << QStringList{"Cold room (L0000001)", "Cold room (L0000002)"};
        // Recordings 1 and 3 share a description and take their serials, while "Dispatch bay"
        // between them is already unique and stays bare. The rule works per entry, not for the
        // whole legend.
        QTest::newRow("two share, one apart")
            << "v7LcdMu" << QStringList{"Cold room", "Dispatch bay", "Cold room"} << false
            << QStringList{"Cold room (L0000001)", "Dispatch bay", "Cold room (L0000003)"};
        QTest::newRow("different descriptions") << "v7LcdMu" << QStringList{"Cold room", "Dispatch bay"} << false
                                                << QStringList{"Cold room", "Dispatch bay"};
        // The shared description does not matter here: the serials shown instead already differ,
        // so nothing is added to them.
        QTest::newRow("by serial") << "v7LcdMu" << QStringList{"Cold room", "Cold room"} << true
                                   << QStringList{"L0000001", "L0000002"};
        QTest::newRow("humidity, same description")
            << "v7LcdMuH" << QStringList{"Cold room", "Cold room"} << false
            << QStringList{"Cold room (L0000001)", "Cold room (L0000001): Internal Humidity (%RH)",
                           "Cold room (L0000002)", "Cold room (L0000002): Internal Humidity (%RH)"};
        QTest::newRow("humidity, different descriptions")
            << "v7LcdMuH" << QStringList{"Cold room", "Dispatch bay"} << false
            << QStringList{"Cold room", "Cold room: Internal Humidity (%RH)", "Dispatch bay",
                           "Dispatch bay: Internal Humidity (%RH)"};
        QTest::newRow("humidity, by serial")
            << "v7LcdMuH" << QStringList{"Cold room", "Cold room"} << true
            << QStringList{"L0000001", "L0000001: Internal Humidity (%RH)", "L0000002",
                           "L0000002: Internal Humidity (%RH)"};
        QTest::newRow("multi-use humidity, same description")
            << "v7MuH" << QStringList{"Cold room", "Cold room"} << false
            << QStringList{"Cold room (L0000001)", "Cold room (L0000001): Internal Humidity (%RH)",
                           "Cold room (L0000002)", "Cold room (L0000002): Internal Humidity (%RH)"};
    }
    // Runs one row: one recording per description, drawn together, and the full list of legend
    // names compared at once, so that a missing, extra or misplaced entry fails as well.
    void recordingsToldApart()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, descriptions);
        QFETCH(bool, bySerial);
        QFETCH(QStringList, names);
        PlotFixture f;
        for (int i = 0; i < descriptions.size(); ++i) {
            LoggerVolume::Params p = recording(model, descriptions[i]);
            // Pads the number to seven digits with zeros, so i = 0 gives L0000001. The expected
            // names in the table rely on this numbering.
            p.serial = QString("L%1").arg(i + 1, 7, 10, QChar('0'));
            QVERIFY((LoggerVolume::isMultiUse(p.model) ? f.addMultiUse(p) : f.add(p)) >= 0);
        }
        f.settings.showLegends = true;
        f.settings.showLegendSerial = bySerial;
        // Exactly one of the two options is on in each row, so an entry starts either from the
        // serial or from the description.
        f.settings.showLegendDescription = !bySerial;
        // Declared after the fixture and therefore destroyed before it, while the widget it drew
        // on still exists.
        CPlot plot;
        f.draw(plot, f.all());
        QStringList shown;
        for (int i = 0; i < f.widget.legend->itemCount(); ++i) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(f.widget.legend->item(i));
            QVERIFY(item);
            shown << item->plottable()->name();
        }
        QCOMPARE(shown, names);
    }

    // A file kept and the one saved beside it hold the same logger: each entry names its
    // file, and the two humidity curves differ in colour too.
    void oneLoggerTwiceToldApart_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("bySerial");
        QTest::addColumn<QStringList>("names");
        const QString a = "D0000005_0000.vtd", b = "D0000005_0000_1.vtd";
        const QString hum = ": Internal Humidity (%RH)";
        QTest::newRow("by description")
            << "v7LcdMuH" << false
            << QStringList{"Cold room (D0000005) [" + a + "]", "Cold room (D0000005) [" + a + "]" + hum,
                           "Cold room (D0000005) [" + b + "]", "Cold room (D0000005) [" + b + "]" + hum};
        QTest::newRow("by serial") << "v7LcdMuH" << true
                                   << QStringList{"D0000005 [" + a + "]", "D0000005 [" + a + "]" + hum,
                                                  "D0000005 [" + b + "]", "D0000005 [" + b + "]" + hum};
        QTest::newRow("multi-use by serial") << "v7MuH" << true
                                             << QStringList{"D0000005 [" + a + "]", "D0000005 [" + a + "]" + hum,
                                                            "D0000005 [" + b + "]", "D0000005 [" + b + "]" + hum};
    }
    // Besides the names, this collects the colours of the humidity curves, since two curves of one
    // logger could otherwise look alike on the graph.
    void oneLoggerTwiceToldApart()
    {
        QFETCH(QString, model);
        QFETCH(bool, bySerial);
        QFETCH(QStringList, names);
        PlotFixture f;
        const QStringList files{"D0000005_0000.vtd", "D0000005_0000_1.vtd"};
        for (int i = 0; i < 2; ++i) {
            LoggerVolume::Params p = recording(model, "Cold room");
            p.serial = "D0000005";
            // One more reading in the second recording: the two differ in content although serial
            // and description are the same.
            if (i == 1)
                p.temperatures.append(22.5);
            const int at = LoggerVolume::isMultiUse(p.model) ? f.addMultiUse(p) : f.add(p);
            QVERIFY(at >= 0);
            // Set after adding, because the index is known only then, and before the draw. The
            // expected names hold just the last part of this path.
            f.recordings[at].strPath = testkit::home() + "/" + files[i];
        }
        f.settings.showLegends = true;
        f.settings.showLegendSerial = bySerial;
        f.settings.showLegendDescription = !bySerial;
        CPlot plot;
        f.draw(plot, f.all());
        QStringList shown;
        QList<QColor> humidity;
        for (int i = 0; i < f.widget.legend->itemCount(); ++i) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(f.widget.legend->item(i));
            QVERIFY(item);
            shown << item->plottable()->name();
            // Picks the second channel by its English name; no translator is installed in this
            // test.
            if (item->plottable()->name().contains("Humidity"))
                humidity << item->plottable()->pen().color();
        }
        QCOMPARE(shown, names);
        // Checked before the list is indexed, and it also proves that both recordings brought
        // their humidity curve.
        QCOMPARE(humidity.size(), 2);
        QVERIFY(humidity[0] != humidity[1]);
    }

    // Two recordings of two curves each, merged: every curve has a pen of its own, the
    // second curve of a recording a dashed line of its first one's colour.
    void mergedCurvesToldApartByPen_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD, temperature and humidity") << "v7LcdMuH";
        QTest::newRow("multi-use, temperature and humidity") << "v7MuH";
        QTest::newRow("multi-use high-temperature, internal and ambient") << "v7MuHT";
        QTest::newRow("box, internal and external") << "box";
    }
    // Draws two recordings of two curves each and checks the pens twice: first that no pair looks
    // alike, then that the pattern of solid and dashed lines holds.
    void mergedCurvesToldApartByPen()
    {
        QFETCH(QString, model);
        PlotFixture f;
        for (int i = 0; i < 2; ++i) {
            // The box has its own parameter type with internal and external readings, so it cannot
            // go through recording().
            if (model == "box") {
                BoxVolume::Params p;
                p.serial = QString("UG00000%1").arg(i + 1);
                p.internal = {4.0, 5.0, 6.0, 5.5};
                p.external = {8.0, 9.0, 7.5, 8.5};
                QVERIFY(f.addBox(p) >= 0);
            } else {
                LoggerVolume::Params p = recording(model, QString("Room %1").arg(i + 1));
                p.serial = QString("L000000%1").arg(i + 1);
                QVERIFY((LoggerVolume::isMultiUse(p.model) ? f.addMultiUse(p) : f.add(p)) >= 0);
            }
        }
        f.settings.showLegends = true;
        CPlot plot;
        f.draw(plot, f.all());
        QList<QPen> pens;
        QStringList names;
        for (int i = 0; i < f.widget.legend->itemCount(); ++i) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(f.widget.legend->item(i));
            QVERIFY(item);
            pens << item->plottable()->pen();
            names << item->plottable()->name();
        }
        // Two recordings with two curves each. The loops below index up to 2 * 1 + 1 = 3 and rely
        // on this count.
        QCOMPARE(pens.size(), 4);
        for (int a = 0; a < pens.size(); ++a) {
            // Starting at a + 1 compares each pair once, six in all for four pens.
            for (int b = a + 1; b < pens.size(); ++b) {
                // A pair fails only if colour and style both agree. Curves of one recording may
                // therefore share a colour, as long as one of them is dashed.
                const bool same = pens[a].color() == pens[b].color() && pens[a].style() == pens[b].style();
                QVERIFY2(!same, qPrintable(names[a] + " and " + names[b] + " share a pen"));
            }
        }
        // Recording r owns entries 2r and 2r + 1: r = 0 covers 0 and 1, r = 1 covers 2 and 3.
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(pens[2 * r].style(), Qt::SolidLine);
            QCOMPARE(pens[2 * r + 1].style(), Qt::DashLine);
            QCOMPARE(pens[2 * r + 1].color(), pens[2 * r].color());
        }
    }

    // Recordings of one logger in files of one name: each entry names its file by as
    // much of its path as tells it apart from the others.
    void sameFileNamesToldApartByFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("two folders") << QStringList{"a/D5.vtd", "b/D5.vtd"} << QStringList{"a/D5.vtd", "b/D5.vtd"};
        // "site/D5.vtd" would still fit both files, so the name has to grow by one more folder.
        QTest::newRow("folders alike up to the third")
            << QStringList{"north/site/D5.vtd", "south/site/D5.vtd"}
            << QStringList{"north/site/D5.vtd", "south/site/D5.vtd"};
        QTest::newRow("one folder, two names") << QStringList{"a/D5.vtd", "a/D5_1.vtd"} << QStringList{"D5.vtd", "D5_1.vtd"};
        // The two D5.vtd files need their folder; D5_1.vtd is unique by name and stays short,
        // although it shares folder "a" with the first.
        QTest::newRow("two alike, one apart")
            << QStringList{"a/D5.vtd", "b/D5.vtd", "a/D5_1.vtd"} << QStringList{"a/D5.vtd", "b/D5.vtd", "D5_1.vtd"};
    }
    void sameFileNamesToldApartByFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, shown);
        PlotFixture f;
        for (const QString& file : files) {
            LoggerVolume::Params p = recording("v7LcdMu", "Cold room");
            p.serial = "D0000005";
            const int at = f.add(p);
            QVERIFY(at >= 0);
            // The part under the home folder is the same for all files and must not show up in a
            // legend entry.
            f.recordings[at].strPath = testkit::home() + "/" + file;
        }
        f.settings.showLegends = true;
        f.settings.showLegendSerial = true;
        f.settings.showLegendDescription = false;
        CPlot plot;
        f.draw(plot, f.all());
        QStringList names, expected;
        for (int i = 0; i < f.widget.legend->itemCount(); ++i) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(f.widget.legend->item(i));
            QVERIFY(item);
            names << item->plottable()->name();
        }
        // The table lists only the part in brackets; the serial all recordings share is put in
        // front here.
        for (const QString& end : shown)
            expected << "D0000005 [" + end + "]";
        QCOMPARE(names, expected);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output is included after it, where
// the full class is known.
BRELVANA_TEST(TestPlotLegend)
#include "tst_plotlegend.moc"
