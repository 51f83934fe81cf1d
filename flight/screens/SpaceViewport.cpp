/*
 * SpaceViewport and PictureMirror paint pictures held elsewhere without copying them.
 * SpaceViewport paints g.Cockpit.scr; PictureMirror paints whatever its getter returns. refresh()
 * calls update() only when the frame counter or serial differs from the last value shown.
 * paintEvent draws the picture and fills every uncovered part of the widget black.
 */
#include "flight/screens/SpaceViewport.h"

#include "core/Game.h"

#include <QPainter>

namespace kestrov {

SpaceViewport::SpaceViewport(Game& g, QWidget* parent) : QWidget(parent), g_(g)
{
    // Paint events cover every pixel themselves, with the frame plus black for the rest, so Qt
    // need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(false);
}

QRect SpaceViewport::TargetRect(const QImage& frame, bool stretched, QSize inner)
{
    // The stretched target is as big as the contents area but sits at the widget's corner, not at
    // the contents' offset.
    if (stretched)
        return QRect(QPoint(0, 0), inner);
    return QRect(QPoint(0, 0), frame.size());
}

void SpaceViewport::refresh()
{
    // shownFrame_ starts at all ones, so the first refresh repaints unless the counter holds that
    // exact value.
    if (g_.Cockpit.FramesPresented == shownFrame_)
        return;
    shownFrame_ = g_.Cockpit.FramesPresented;
    update();
}

void SpaceViewport::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& frame = g_.Cockpit.scr;
    if (frame.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    const QRect target = TargetRect(frame, g_.Cockpit.ScrStretched, contentsRect().size());
    // The stretch takes the nearest pixel, as a colour-on-colour stretch does.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(target, frame);
    // Whatever the frame does not cover stays black.
    const QRegion rest = QRegion(rect()).subtracted(target);
    for (const QRect& r : rest)
        p.fillRect(r, Qt::black);
}

PictureMirror::PictureMirror(std::function<const QImage&()> picture, std::function<std::uint64_t()> serial,
                             QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), serial_(std::move(serial))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureMirror::refresh()
{
    // With no serial, each refresh requests a repaint.
    if (serial_) {
        const std::uint64_t now = serial_();
        if (now == shown_)
            return;
        shown_ = now;
    }
    update();
}

void PictureMirror::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& picture = picture_();
    if (picture.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.drawImage(0, 0, picture);
    // A picture smaller than the widget leaves an L-shaped rest, which is painted black.
    const QRegion rest = QRegion(rect()).subtracted(QRect(QPoint(0, 0), picture.size()));
    for (const QRect& r : rest)
        p.fillRect(r, Qt::black);
}

} // namespace kestrov
