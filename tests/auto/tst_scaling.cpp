// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at the screen scale given by QT_SCALE_FACTOR (ctest runs it at 1, 1.25, 1.5, 2,
// 3 and 31, the largest the program starts at): the name box white and whole, a long name cut at
// its edge, pictures, fonts and boxes scaled together, the die and the frame drawn at the scale
// (also when it changes under the window), and no key colour smeared into a visible fringe. At a
// fractional scale the edge of a control may fall inside a device pixel, which smoothing may
// blend: there the checks keep clear of that pixel.

#include "Art.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "ScriptedMainWindow.h"
#include "ScreenCheck.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <cmath>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;

namespace {

QRect scaled(const QRect& r, qreal scale)
{
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale)
        .toAlignedRect();
}

bool reddish(QRgb p)
{
    return qRed(p) > 140 && qGreen(p) < 100 && qBlue(p) < 100;
}

const QRgb kSilver = qRgb(192, 192, 192);

bool nearWhite(QRgb p)
{
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
}

// What a picture control is to show at a scale: its drawing, drawn at that scale.
QImage artAt(const QString& drawingName, qreal scale)
{
    const art::Drawing* drawing = art::drawingNamed(drawingName);
    return drawing ? drawing->draw(scale).convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> mainWindow;
    ScriptedSource* source = nullptr;
    qreal scale = 1;

    QWidget* child(const char* name)
    {
        return mainWindow->findChild<QWidget*>(QLatin1String(name));
    }
    bool fractional() const { return scale != std::floor(scale); }
    QImage clientPixels()
    {
        const QPixmap pixmap = mainWindow->centralWidget()->grab();
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The screen's scale changed under the window by a factor, as a desktop's settings change it.
    // From Qt 6.6 on a window keeps its device pixel ratio until the window system says it changed.
    void setScreenFactor(qreal factor)
    {
        QHighDpiScaling::setScreenFactor(mainWindow->screen(), factor);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
            QWindowSystemInterface::SynchronousDelivery>(mainWindow->windowHandle());
#endif
    }

    // The pictures on the window at a scale, raised die and pressed, against the art at that
    // scale.
    void verifyPicturesAt(qreal at)
    {
        // The client area's controls in the order they stack, later ones above.
        const auto controls =
            mainWindow->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto deviceRect = [&](const QWidget* control) {
            return QRectF(QPointF(control->geometry().topLeft()) * at,
                          QSizeF(control->size()) * at);
        };
        const QPoint die = child("die")->mapTo(mainWindow.get(), QPoint(50, 50));
        bool held = false;
        const auto release = qScopeGuard([&] {
            if (held)
                QTest::mouseRelease(mainWindow->windowHandle(), Qt::LeftButton, {}, die);
        });
        for (bool pressed : {false, true}) {
            if (pressed) {
                source->queue(0, 0); // the release rolls
                QTest::mousePress(mainWindow->windowHandle(), Qt::LeftButton, {}, die);
                held = true;
            }
            const QImage shown = clientPixels();
            int pictures = 0;
            for (qsizetype i = 0; i < controls.size(); ++i) {
                const auto* box = qobject_cast<const PictureBox*>(controls[i]);
                if (!box || !box->isVisible())
                    continue;
                ++pictures;
                const QImage art = artAt(box->drawing(), at);
                QVERIFY2(!art.isNull(), qPrintable(box->objectName()));
                const QRgb key = art.pixel(0, art.height() - 1);
                const QRectF area = deviceRect(box);
                const QPoint origin = area.topLeft().toPoint();
                QCOMPARE(QPointF(origin), area.topLeft()); // the scales tested place it on a pixel
                int checked = 0;
                for (int y = 0; y < art.height(); ++y) {
                    for (int x = 0; x < art.width(); ++x) {
                        const QRectF pixel(QPointF(origin + QPoint(x, y)), QSizeF(1, 1));
                        const bool covered = std::any_of(
                            controls.begin() + i + 1, controls.end(), [&](const QWidget* above) {
                                return above->isVisible() && deviceRect(above).intersects(pixel);
                            });
                        if (!area.contains(pixel) || covered)
                            continue;
                        const QRgb p = art.pixel(x, y);
                        const QRgb want = box->isTransparent() && p == key ? kSilver : p;
                        const QRgb got = shown.pixel(origin + QPoint(x, y));
                        QVERIFY2(got == want,
                                 qPrintable(QStringLiteral("%1 at %2,%3 of its art: #%4, not #%5")
                                                .arg(box->objectName())
                                                .arg(x)
                                                .arg(y)
                                                .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                                                .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))));
                        ++checked;
                    }
                }
                const bool hidden = pressed && box->objectName() == QLatin1String("die");
                QVERIFY2(hidden ? checked == 0 : checked > 0, qPrintable(box->objectName()));
            }
            QCOMPARE(pictures, pressed ? 20 : 19);
        }
    }

private slots:
    void initTestCase()
    {
        failOnAnyWarning();
        installFontSubstitutes();
        mainWindow = showScriptedMainWindow(source);
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        scale = mainWindow->devicePixelRatioF();
        QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    }
    void init()
    {
        failOnAnyWarning();
    }
    void cleanupTestCase()
    {
        mainWindow.reset();
    }

    void layoutKeepsItsDesignedUnits()
    {
        QCOMPARE(mainWindow->centralWidget()->size(), QSize(385, 209));
        QCOMPARE(child("nameDisplay")->geometry(), QRect(152, 104, 201, 49));
        QCOMPARE(child("die")->geometry(), QRect(32, 80, 100, 100));
        QCOMPARE(child("nameDisplay")->font().pixelSize(), 37);
        QCOMPARE(clientPixels().size(), (QSizeF(385, 209) * scale).toSize());
    }

    void nameBoxStaysWhiteAndWhole()
    {
        const QImage pixels = clientPixels();
        const int blend = fractional() ? 1 : 0;
        const QRect box =
            scaled(QRect(152, 104, 201, 49), scale).adjusted(blend, blend, -blend, -blend);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QCOMPARE(QColor(pixels.pixel(x, y)), QColor(Qt::white));
    }

    void noKeyColourFringe()
    {
        source->queue(0, 0); // the release rolls
        for (bool pressed : {false, true}) {
            if (pressed)
                QTest::mousePress(mainWindow->windowHandle(), Qt::LeftButton, {},
                                  child("die")->mapTo(mainWindow.get(), QPoint(50, 50)));
            const QImage pixels = clientPixels();
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    QVERIFY2(!reddish(pixels.pixel(x, y)),
                             qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
            if (pressed)
                QTest::mouseRelease(mainWindow->windowHandle(), Qt::LeftButton, {},
                                    child("die")->mapTo(mainWindow.get(), QPoint(50, 50)));
        }
        const QImage pixels = clientPixels();
        for (const char* corner :
             {"bottomRightCorner", "topRightCorner", "bottomLeftCorner", "topLeftCorner"}) {
            const QRect area = scaled(child(corner)->geometry(), scale) & pixels.rect();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    QVERIFY2(!nearWhite(pixels.pixel(x, y)), corner);
        }
    }

    // Every picture of the window, raised die and pressed, is the art at the screen's scale pixel
    // for pixel, the key colour showing the window's silver: wherever the picture is the topmost
    // control and fills the whole device pixel.
    void picturesAreTheArtAtTheScale()
    {
        verifyPicturesAt(scale);
    }

    // When the screen's scale changes under the window (another screen, or the desktop's
    // settings), the pictures are drawn anew at the new one; back at the first, they are as before.
    void picturesFollowAChangeOfScale()
    {
        // (Not too far: the offscreen platform keeps the window's size in device pixels, so a
        // factor of 3 would shrink it past the die.)
        const qreal other = scale < 1 ? scale + 0.25 : scale == 1.5 ? 1.25 : 1.5;
        const auto restore = qScopeGuard([&] { setScreenFactor(1); });
        setScreenFactor(other / scale);
        QCOMPARE(mainWindow->devicePixelRatioF(), other);
        verifyPicturesAt(other);
        if (QTest::currentTestFailed())
            return;
        setScreenFactor(1);
        QCOMPARE(mainWindow->devicePixelRatioF(), scale);
        verifyPicturesAt(scale);
    }

    // The frame is whole at every scale that desktops offer, from the smallest that the program
    // starts at (100 % or 50 %) to 300 % in steps of 5 % (KDE Plasma's steps) and GNOME's thirds:
    // each of its four bands, where its pieces meet at designed pixels inside device pixels, is
    // the band's art at that scale across, every column (row) of it one of the art's, with no
    // column of the window showing through between pieces.
    void frameIsWholeAtEveryScale_data()
    {
        QTest::addColumn<qreal>("at");
        for (int percent = qRound(kSmallestScale * 100); percent <= 300; percent += 5)
            QTest::addRow("%d %%", percent) << percent / 100.0;
        QTest::addRow("133 %%") << 4 / 3.0;
        QTest::addRow("167 %%") << 5 / 3.0;
    }
    void frameIsWholeAtEveryScale()
    {
        QFETCH(qreal, at);
        const auto restore = qScopeGuard([&] { setScreenFactor(1); });
        setScreenFactor(at / scale);
        const qreal dpr = mainWindow->devicePixelRatioF();
        QVERIFY(std::abs(dpr - at) < 0.001);
        // The window as its backing store holds it, where the pieces land as on the screen.
        const QImage window = mainWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint client = mainWindow->centralWidget()->pos();
        const auto device = [&](int designed) { return qRound(designed * dpr); };
        struct Band {
            const char* drawing;
            Qt::Orientation along;
            QPoint at; // designed, in the client area: where its first piece starts
            int to;    // designed, along it: where the corner after its last piece starts
        };
        const Band bands[] = {{"frame-top", Qt::Horizontal, {40, 8}, 344},
                              {"frame-bottom", Qt::Horizontal, {40, 188}, 344},
                              {"frame-left", Qt::Vertical, {8, 40}, 168},
                              {"frame-right", Qt::Vertical, {364, 40}, 168}};
        for (const Band& band : bands) {
            QImage art = artAt(QLatin1String(band.drawing), dpr);
            QVERIFY(!art.isNull());
            const bool across = band.along == Qt::Horizontal;
            if (!across) // the rows of a vertical band as the columns of a horizontal one
                art = art.transformed(QTransform(0, 1, 1, 0, 0, 0));
            const auto line = [](const QImage& image, int x, int y0, int length) {
                QList<QRgb> pixels;
                for (int y = y0; y < y0 + length; ++y)
                    pixels.append(image.pixel(x, y));
                return pixels;
            };
            QSet<QList<QRgb>> artLines;
            for (int x = 0; x < art.width(); ++x)
                artLines.insert(line(art, x, 0, art.height()));
            const QImage shown = across ? window : window.transformed(QTransform(0, 1, 1, 0, 0, 0));
            const QPoint start = across
                                     ? client + band.at
                                     : QPoint(client.y() + band.at.y(), client.x() + band.at.x());
            const int end = (across ? client.x() : client.y()) + band.to;
            for (int x = device(start.x()); x < device(end); ++x)
                QVERIFY2(artLines.contains(line(shown, x, device(start.y()), art.height())),
                         qPrintable(QStringLiteral("%1 at %2 % has a %3 at %4 that its art has not")
                                        .arg(QLatin1String(band.drawing))
                                        .arg(at * 100)
                                        .arg(across ? u"column"_s : u"row"_s)
                                        .arg(x)));
        }
    }

    void rollsAndCutsLongNames()
    {
        QTest::mouseClick(child("femaleButton"), Qt::LeftButton);
        source->queue(63, 10); // twelve letters
        const QPoint die = child("die")->mapTo(mainWindow.get(), QPoint(50, 50));
        QTest::mouseClick(mainWindow->windowHandle(), Qt::LeftButton, {}, die);
        auto* name = static_cast<QLabel*>(child("nameDisplay"));
        QCOMPARE(name->text(), QStringLiteral("Pellanbreena"));
        QCOMPARE(name->geometry(), QRect(152, 104, 201, 49));
        QVERIFY(!name->wordWrap());
        QCOMPARE_GT(name->fontMetrics().horizontalAdvance(name->text()), name->width());
        // Ink reaches the box's last device column, and nothing spills past its edge onto the
        // window's silver.
        const QImage pixels = clientPixels();
        const int lastColumn = int(std::floor(353 * scale)) - 1;
        const int beyond = int(std::ceil(353 * scale)) + (fractional() ? 1 : 0);
        bool inkAtEdge = false;
        for (int y = int(std::ceil(104 * scale)); y < int(std::floor(153 * scale)); ++y) {
            inkAtEdge |= qGray(pixels.pixel(lastColumn, y)) < 128;
            QCOMPARE(QColor(pixels.pixel(beyond, y)), QColor(192, 192, 192));
        }
        QVERIFY(inkAtEdge);
    }
};

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
