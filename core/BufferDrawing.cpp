#include "core/BufferDrawing.h"

#include "core/GameFonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace kestrov {

const QFont& ViewTextFont()
{
    static const QFont font = GameFont(GameFace::Arial, 8.25, true);
    return font;
}

const QFont& NavMapFont()
{
    static const QFont font = GameFont(GameFace::Verdana, 8.25);
    return font;
}

const QFont& LidarFont()
{
    static const QFont font = GameFontPixels(GameFace::SmallFonts, 7);
    return font;
}

const QFont& ViewOverlayFont()
{
    static const QFont font = GameFontPixels(GameFace::Arial, 11, true);
    return font;
}

void PrintAt(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

void PrintAt(QPainter& p, int x, int y, QRgb colour, const QString& text)
{
    p.setPen(QColor::fromRgb(colour));
    PrintAt(p, x, y, text);
}

void PrintInto(QImage& buffer, const QFont& font, int x, int y, QRgb colour, const QString& text)
{
    if (buffer.isNull())
        return;
    QPainter p(&buffer);
    p.setFont(font);
    PrintAt(p, x, y, colour, text);
}

void Dot(QPainter& p, int x, int y, QRgb colour)
{
    p.setPen(QColor::fromRgb(colour));
    p.drawPoint(x, y);
}

void Box(QPainter& p, int x1, int y1, int x2, int y2, QRgb colour)
{
    p.setPen(QColor::fromRgb(colour));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

} // namespace kestrov
