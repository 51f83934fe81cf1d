#pragma once
// Block transfers and single pixels between drawing surfaces (QImages): the
// 1:1 copy of a rectangle, its scaled copy, and setting one pixel. Every
// call clips to both surfaces, so a rectangle or a point that lies partly or
// wholly outside them is no error; nothing is allocated by a 1:1 copy or a
// pixel.

#include <QImage>
#include <QRgb>

namespace kestrov {

// Sets the pixel (x, y) of the surface to the colour; a point outside the
// surface is ignored.
void SetPixelV(QImage& surface, int x, int y, QRgb colour);

// The outline of the box from (x1, y1) to (x2, y2), both corners included,
// one pixel wide; the parts outside the surface are left out.
void DrawBox(QImage& surface, int x1, int y1, int x2, int y2, QRgb colour);

// Copies the w x h rectangle of src whose corner is (sx, sy) onto dst at
// (x, y), pixel for pixel. Between 32-bit surfaces the pixels are copied as
// they are (an opaque picture's pixels read the same in every 32-bit
// format); other formats are converted.
void BitBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy);

// Copies the sw x sh rectangle of src at (sx, sy) onto the w x h rectangle
// of dst at (x, y), scaled (each destination pixel takes the nearest source
// pixel, as a colour-on-colour stretch does).
void StretchBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw,
                int sh);

// Draws the picture src with its top-left corner at (x, y), transparently:
// its alpha blends it over what dst holds (an image list drawn at a point).
void TransparentBlt(QImage& dst, int x, int y, const QImage& src);

} // namespace kestrov
