// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class PressTracker;

namespace art {
struct Drawing;
}

// A picture drawn unscaled from the top-left corner and clipped to the control. A transparent
// picture leaves out every pixel of the colour of its bottom-left pixel, so the window shows
// through there; the whole rectangle still takes the mouse. A picture that the program draws
// itself (ui/art/) is drawn at the window's screen scale; one from a file or given as a pixmap is
// scaled from its 100 % picture at other scales.
//
// Mouse delivery: any press emits pressed(), any release that reaches the control emits
// released(). Only a single left press released inside the rectangle emits clicked(), and it
// comes before the released() of that release. The second press of a double-click is a press
// without a click. A press whose release goes elsewhere ends all the same, without a click, as
// PressTracker tells.
//
// A picture that lets the mouse through passes every mouse event on to whatever lies beneath: a
// pressed die drawn over the die must not catch the presses and releases meant for the die.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap)
    // The drawing of ui/art/ that the picture is, by name; it is drawn when first painted, so that
    // building a window that is not shown yet costs no drawing.
    Q_PROPERTY(QString drawing READ drawing WRITE setDrawing)
    // Or the file the picture comes from; it is read when first needed, likewise.
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    // A decorative picture is hidden from assistive technology; any other one is offered to it as
    // a button whose press action does what a left click does.
    Q_PROPERTY(bool decorative READ isDecorative WRITE setDecorative)
    Q_PROPERTY(bool letsMouseThrough READ letsMouseThrough WRITE setLetsMouseThrough)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap pixmap() const;
    QString drawing() const { return m_drawingName; }
    void setDrawing(const QString& name);
    QString source() const { return m_source; }
    void setSource(const QString& source);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool isDecorative() const { return m_decorative; }
    void setDecorative(bool decorative) { m_decorative = decorative; }
    bool letsMouseThrough() const { return testAttribute(Qt::WA_TransparentForMouseEvents); }
    void setLetsMouseThrough(bool through)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, through);
    }

    // Everything a left click on the picture brings about, for input that is not a mouse.
    void activate();

    QSize sizeHint() const override;

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateShownImage();
    QImage coveringItsDesignedPixels(QImage drawn) const;
    void forgetPicture();

    QString m_drawingName;
    const art::Drawing* m_drawing = nullptr; // null for a name that no drawing has
    QSize m_drawingSize;                     // its size at 100 %, once drawn
    QString m_source;
    QImage m_shown;         // the picture as painted: the key colour cut out when transparent
    qreal m_shownScale = 1; // the screen scale it was made for
    QPoint m_shownAt;       // and the place in its window
    bool m_transparent = false;
    bool m_decorative = false;
    bool m_clickArmed = false;
    PressTracker* m_press;
};
