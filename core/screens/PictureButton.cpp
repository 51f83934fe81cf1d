/*
 * Draws a push button as a registry picture at the picture's own size. While down, the picture is
 * shifted a pixel and darkened. When the button is disabled, the picture is drawn at 40% opacity.
 * A dotted frame marks the focus.
 */
#include "core/screens/PictureButton.h"

#include "resources/Pictures.h"

#include <QPainter>

namespace kestrov {

PictureButton::PictureButton(const QString& list, int k, QWidget* parent)
    : QPushButton(parent), list_(list), index_(k)
{
    // The button is fixed at the picture's size, so layouts neither stretch nor squeeze it.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(true); // Enter presses the button that has the focus
}

PictureButton::PictureButton(PicButton k, QWidget* parent)
    : PictureButton(QStringLiteral("picButtons"), static_cast<int>(k), parent)
{
}

QSize PictureButton::sizeHint() const
{
    return Pictures().picture(list_, index_).size();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& picture = Pictures().picture(list_, index_);
    const int sink = isDown() ? 1 : 0;
    if (!isEnabled())
        p.setOpacity(0.4);
    p.drawImage(sink, sink, picture);
    if (isDown())
        p.fillRect(rect(), QColor(0, 0, 0, 60));
    if (hasFocus()) {
        // The opacity is reset, so the focus frame is drawn at full strength even on a disabled
        // button.
        p.setOpacity(1.0);
        QPen pen(QColor(255, 255, 255, 150));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

} // namespace kestrov
