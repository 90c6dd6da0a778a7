// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture drawn unscaled from the top-left corner and clipped to the control. A transparent
// picture leaves out every pixel of the colour of its bottom-left pixel, so the window shows
// through there; the whole rectangle still takes the mouse.
//
// Mouse delivery: any press emits pressed(). Only a single left press released inside the
// rectangle emits clicked(), and it comes before the released() of that release. The second
// press of a double-click is a press without a click. released() comes when the last button that
// pressed the control goes up, wherever the pointer is then: the control stays pressed while any
// button holds it.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    // Where the picture comes from; it is read when first needed, so that building a window that
    // is not shown yet costs no decoding.
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    // A decorative picture is hidden from assistive technology; any other one is offered to it as
    // a button whose press action does what a left click does.
    Q_PROPERTY(bool decorative READ isDecorative WRITE setDecorative)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap pixmap() const;
    void setPixmap(const QPixmap& pixmap);
    QString source() const { return m_source; }
    void setSource(const QString& source);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool isDecorative() const { return m_decorative; }
    void setDecorative(bool decorative) { m_decorative = decorative; }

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

    QString m_source;
    mutable QPixmap m_pixmap; // read from m_source on first use
    QImage m_shown;           // the picture as painted: the key colour cut out when transparent
    bool m_transparent = false;
    bool m_decorative = false;
    bool m_clickArmed = false;
};
