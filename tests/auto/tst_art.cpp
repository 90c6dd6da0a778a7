// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as the windows draw them. At 100 % each is its reference picture (reference/, which
// the art generator wrote from the same drawing). At other screen scales their straight edges lie
// on whole device pixels, so that no line turns into a blend of its colour and its neighbour's,
// and the pieces of the frame still meet.

#include "Art.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

namespace {

const QRgb kOutline = qRgb(11, 7, 9);
const QRgb kField = qRgb(30, 18, 26);
const QRgb kGoldLight = qRgb(250, 230, 140);
const QRgb kGold = qRgb(214, 166, 58);
const QRgb kGoldDark = qRgb(126, 88, 22);
const QRgb kDieOutline = qRgb(40, 40, 44);
const QRgb kDieLight = qRgb(250, 250, 250);
const QRgb kDieDark = qRgb(88, 88, 92);
const QRgb kDieKey = qRgb(255, 0, 0);

QImage drawn(const char* name, qreal scale)
{
    const art::Drawing* drawing = art::drawingNamed(QString::fromLatin1(name));
    if (!drawing)
        qFatal("no drawing %s", name);
    return drawing->draw(scale).convertToFormat(QImage::Format_RGB32);
}

// The colour of a row that is one colour from end to end, or 0 (the motif, or a blend that
// varies along the row).
QRgb rowColour(const QImage& image, int y)
{
    const QRgb first = image.pixel(0, y);
    for (int x = 1; x < image.width(); ++x) {
        if (image.pixel(x, y) != first)
            return 0;
    }
    return first;
}

struct Run {
    QRgb colour;
    int length;
};

// The runs of one colour met along a line of pixels, from its start, up to the first pixel that
// `stop` rejects.
template <typename Pixel, typename Stop>
std::vector<Run> runsAlong(int count, Pixel pixel, Stop stop)
{
    std::vector<Run> runs;
    for (int i = 0; i < count; ++i) {
        const QRgb p = pixel(i);
        if (stop(p, i))
            break;
        if (!runs.empty() && runs.back().colour == p)
            ++runs.back().length;
        else
            runs.push_back({p, 1});
    }
    return runs;
}

QString describe(const std::vector<Run>& runs)
{
    QStringList parts;
    for (const Run& run : runs)
        parts << QStringLiteral("#%1 x%2")
                     .arg(run.colour & 0xffffff, 6, 16, QLatin1Char('0'))
                     .arg(run.length);
    return parts.join(QStringLiteral(", "));
}

// A line drawn one pixel thick at 100 % is a whole number of device pixels, at least one, and
// within half a pixel of the scale.
bool thickness(int length, qreal scale)
{
    return length >= 1 && std::abs(length - scale) <= 0.5;
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

    static void scales()
    {
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {1.25, 1.5, 1.75, 2.0, 3.0})
            QTest::addRow("%g %%", scale * 100) << scale;
    }

private slots:
    // Drawn at 100 %, each picture is its reference within one unit of 255 per channel, the
    // allowance of the generator's own check: the raster engine picks its SIMD code by processor,
    // and the last bit of a blend may round either way.
    void drawnAt100IsTheReference_data()
    {
        QTest::addColumn<QString>("name");
        for (const art::Drawing& drawing : art::drawings())
            QTest::addRow("%s", drawing.name) << QString::fromLatin1(drawing.name);
    }
    void drawnAt100IsTheReference()
    {
        QFETCH(QString, name);
        const QImage drawing = drawn(qPrintable(name), 1);
        const QImage reference = QImage(QStringLiteral(":/reference/%1.png").arg(name))
                                     .convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!reference.isNull(), "no reference picture");
        QCOMPARE(drawing.devicePixelRatio(), 1.0);
        QCOMPARE(drawing.size(), reference.size());
        int differing = 0;
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                const QRgb a = drawing.pixel(x, y), b = reference.pixel(x, y);
                differing += std::abs(qRed(a) - qRed(b)) > 1 ||
                             std::abs(qGreen(a) - qGreen(b)) > 1 ||
                             std::abs(qBlue(a) - qBlue(b)) > 1;
            }
        }
        QCOMPARE(differing, 0);
    }

    // Each drawing comes at the scale's size with the scale as its device pixel ratio, so that
    // the window paints it pixel for pixel; the mirrored and turned pieces too.
    void drawingsCarryTheirScale_data() { scales(); }
    void drawingsCarryTheirScale()
    {
        QFETCH(qreal, scale);
        for (const art::Drawing& drawing : art::drawings()) {
            const QImage image = drawing.draw(scale);
            const QImage stored = drawing.draw(1);
            QCOMPARE(image.devicePixelRatio(), scale);
            QCOMPARE(image.size(), (QSizeF(stored.size()) * scale).toSize());
        }
    }

    // The rails' rows run the whole length of the strip in one colour each: from the top edge the
    // outline, the light rail and the rail down to the field, from the bottom edge the outline,
    // the dark rail and the rail up to it, each line as thick at one edge as at the other.
    void stripRailsAreWholePixels_data() { scales(); }
    void stripRailsAreWholePixels()
    {
        QFETCH(qreal, scale);
        const QImage strip = drawn("frame-top", scale);
        const auto fieldOrMotif = [](QRgb p, int) { return p == 0 || p == kField; };
        const int h = strip.height();
        const auto down = runsAlong(
            h, [&](int i) { return rowColour(strip, i); }, fieldOrMotif);
        const auto up = runsAlong(
            h, [&](int i) { return rowColour(strip, h - 1 - i); }, fieldOrMotif);
        QCOMPARE(down.size(), std::size_t(3));
        QCOMPARE(up.size(), std::size_t(3));
        const QRgb downColours[] = {kOutline, kGoldLight, kGold};
        const QRgb upColours[] = {kOutline, kGoldDark, kGold};
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY2(down[i].colour == downColours[i] && up[i].colour == upColours[i],
                     qPrintable(describe(down) + QStringLiteral(" / ") + describe(up)));
            QVERIFY2(thickness(down[i].length, scale) && down[i].length == up[i].length,
                     qPrintable(describe(down) + QStringLiteral(" / ") + describe(up)));
        }
    }

    // From each side to the middle of the die: the key, then the outline in its own colour, then
    // the lit edge (top and left) or the shaded one (bottom and right), with nothing blended
    // between; the die is centred, so each side has as much key as the others.
    void dieEdgesAreWholePixels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("pressed");
        for (qreal scale : {1.25, 1.5, 1.75, 2.0, 3.0}) {
            QTest::addRow("raised at %g %%", scale * 100) << scale << false;
            QTest::addRow("pressed at %g %%", scale * 100) << scale << true;
        }
    }
    void dieEdgesAreWholePixels()
    {
        QFETCH(qreal, scale);
        QFETCH(bool, pressed);
        const QImage die = drawn(pressed ? "die-pressed" : "die", scale);
        const int side = die.width();
        const int mid = side / 2;
        const QRgb lit = pressed ? kDieDark : kDieLight;
        const QRgb shaded = pressed ? kDieLight : kDieDark;
        struct Side {
            const char* name;
            std::function<QRgb(int)> pixel;
            QRgb edge;
        } sides[] = {
            {"top", [&](int i) { return die.pixel(mid, i); }, lit},
            {"left", [&](int i) { return die.pixel(i, mid); }, lit},
            {"bottom", [&](int i) { return die.pixel(mid, side - 1 - i); }, shaded},
            {"right", [&](int i) { return die.pixel(side - 1 - i, mid); }, shaded},
        };
        int key = -1;
        for (const Side& s : sides) {
            // The first three runs: key, outline, edge (the edge runs on into the face).
            std::vector<Run> runs =
                runsAlong(side, s.pixel, [&](QRgb, int i) { return i >= side / 4; });
            QVERIFY2(runs.size() >= 3,
                     qPrintable(QLatin1String(s.name) + QLatin1Char(' ') + describe(runs)));
            QVERIFY2(runs[0].colour == kDieKey && runs[1].colour == kDieOutline &&
                         runs[2].colour == s.edge && thickness(runs[1].length, scale),
                     qPrintable(QLatin1String(s.name) + QLatin1Char(' ') + describe(runs)));
            if (key < 0)
                key = runs[0].length;
            QCOMPARE(runs[0].length, key);
        }
    }

    // The corner's arm ends where the top strip begins, with the strip's rails and outlines in the
    // same rows: the strip's top lies 8 pixels of 100 % below the window's edge, as the arm's does.
    void cornerArmsMeetTheStrips_data() { scales(); }
    void cornerArmsMeetTheStrips()
    {
        QFETCH(qreal, scale);
        const QImage corner = drawn("corner-top-left", scale);
        const QImage strip = drawn("frame-top", scale);
        const int top = qRound(8 * scale);
        const int end = corner.width() - 1;
        const QRgb key = corner.pixel(0, corner.height() - 1);
        QCOMPARE(QColor(corner.pixel(end, top - 1)), QColor(key));
        QCOMPARE(QColor(corner.pixel(end, top + strip.height())), QColor(key));
        int rows = 0;
        for (int y = 0; y < strip.height(); ++y) {
            const QRgb row = rowColour(strip, y);
            if (row == 0)
                continue; // where the strip has its motif
            QCOMPARE(QColor(corner.pixel(end, top + y)), QColor(row));
            ++rows;
        }
        QCOMPARE_GE(rows, 6);
    }
};

QTEST_GUILESS_MAIN(ArtTest)
#include "tst_art.moc"
