// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "Art.h"
#include "PressTracker.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box)
        : QAccessibleWidget(box, box->isDecorative() ? QAccessible::Graphic : QAccessible::Button)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isDecorative())
            state.invisible = true;
        return state;
    }
    // As with Qt's own buttons, an unavailable picture offers no press and refuses one.
    QStringList actionNames() const override
    {
        return pressable() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && pressable())
            box()->activate();
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
    bool pressable() const { return !box()->isDecorative() && box()->isEnabled(); }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<PictureBox*>(object))
        return new PictureBoxAccessible(box);
    return nullptr;
}

// The picture of a source, decoded once for all the boxes that show it, in a format that the
// raster engine draws without converting it first.
QImage decodedPicture(const QString& source)
{
    static QHash<QString, QImage> decoded; // widgets live on the main thread only
    auto found = decoded.constFind(source);
    if (found == decoded.constEnd()) {
        const QImage image(source);
        found =
            decoded.insert(source, image.convertToFormat(image.hasAlphaChannel()
                                                             ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32));
    }
    return *found;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_press(new PressTracker(this))
{
    static const bool accessibilityInstalled = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessibilityInstalled);
    connect(m_press, &PressTracker::pressed, this, &PictureBox::pressed);
    // A press that ends without a release reaching the control ends without a click.
    connect(m_press, &PressTracker::abandoned, this, [this] { m_clickArmed = false; });
    connect(m_press, &PressTracker::released, this, &PictureBox::released);
}

void PictureBox::activate()
{
    emit pressed();
    emit clicked();
    emit released();
}

// The picture at 100 %.
QPixmap PictureBox::pixmap() const
{
    if (m_drawing)
        return QPixmap::fromImage(m_drawing->draw(1));
    return m_source.isEmpty() ? QPixmap() : QPixmap::fromImage(decodedPicture(m_source));
}

void PictureBox::forgetPicture()
{
    m_drawingName.clear();
    m_drawing = nullptr;
    m_source.clear();
    m_shown = QImage();
    update();
}

void PictureBox::setDrawing(const QString& name)
{
    forgetPicture();
    m_drawingName = name;
    m_drawing = art::drawingNamed(name);
    m_drawingSize = QSize();
    if (!m_drawing)
        qWarning("PictureBox: no drawing is named %s", qPrintable(name));
}

void PictureBox::setSource(const QString& source)
{
    forgetPicture();
    m_source = source;
}

void PictureBox::setTransparent(bool transparent)
{
    m_transparent = transparent;
    m_shown = QImage();
    update();
}

QSize PictureBox::sizeHint() const
{
    const QSize picture = pixmap().size();
    return picture.isEmpty() ? QSize(100, 100) : picture;
}

// Keying is done once for each screen scale, on the first painting, into real alpha, so that
// painting (and any scaling of a picture kept only at 100 %) blends the edges with the window and
// never with the key colour.
void PictureBox::updateShownImage()
{
    m_shownScale = devicePixelRatioF();
    m_shownAt = mapTo(window(), QPoint(0, 0));
    if (m_drawing) {
        QImage drawn = m_drawing->draw(m_shownScale);
        if (m_drawingSize.isEmpty())
            m_drawingSize = m_shownScale == 1 ? drawn.size() : m_drawing->draw(1).size();
        m_shown = coveringItsDesignedPixels(std::move(drawn));
    } else {
        m_shown = m_source.isEmpty() ? QImage() : decodedPicture(m_source);
    }
    if (m_transparent && !m_shown.isNull()) {
        m_shown = std::move(m_shown).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb key = m_shown.pixel(0, m_shown.height() - 1);
        for (int y = 0; y < m_shown.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_shown.scanLine(y)); // this box's own copy
            for (int x = 0; x < m_shown.width(); ++x) {
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
}

// A picture drawn at a fractional scale is a whole number of device pixels, its designed size times
// the scale, rounded, and it is painted from the device pixel nearest to its designed place. The
// pieces of the frame meet at designed pixels, which then fall inside device pixels: a piece that
// ends short of the device pixel where the next one begins would leave a column (or a row) of the
// window showing between them. There the picture's last column (row) is repeated to reach it.
QImage PictureBox::coveringItsDesignedPixels(QImage drawn) const
{
    // (Below 100 % the drawn size no longer tells the designed one: 63 and 64 pixels are both 38
    // at 60 %.)
    const qreal scale = drawn.devicePixelRatio();
    const QSize designed = m_drawingSize;
    const auto reach = [scale](int from, int length) {
        return qRound((from + length) * scale) - qRound(from * scale);
    };
    const QSize covering(std::max(drawn.width(), reach(m_shownAt.x(), designed.width())),
                         std::max(drawn.height(), reach(m_shownAt.y(), designed.height())));
    if (covering == drawn.size())
        return drawn;
    QImage padded(covering, drawn.format()); // the drawings' formats are 32-bit
    padded.setDevicePixelRatio(scale);
    for (int y = 0; y < covering.height(); ++y) {
        const int from = std::min(y, drawn.height() - 1);
        for (int x = 0; x < covering.width(); ++x)
            padded.setPixel(x, y, drawn.pixel(std::min(x, drawn.width() - 1), from));
    }
    return padded;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal scale = devicePixelRatioF();
    if (m_shown.isNull() || m_shownScale != scale || m_shownAt != mapTo(window(), QPoint(0, 0)))
        updateShownImage();
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    // A picture drawn at the screen's scale lands pixel for pixel. One kept only at 100 % is
    // scaled: whole-number scales double its pixels crisply, fractional ones need smoothing,
    // which is safe because the key colour is already cut out to real transparency.
    const bool scaled = m_shown.devicePixelRatio() != scale;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled && scale != std::floor(scale));
    painter.setClipRect(rect());
    painter.drawImage(QPoint(0, 0), m_shown);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_clickArmed = true;
    m_press->begin();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    m_clickArmed = false;
    m_press->begin();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_clickArmed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_clickArmed = false;
    if (click)
        emit clicked();
    m_press->end();
}
