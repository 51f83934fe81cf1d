// Market art: the price index's title and the captions beside its date and
// lending rate, and the shipyard's Sell button.
//
// The title is the interface's amber lettering over a thin chart line in
// the scanner's cyan, rising and falling as prices do; the captions are
// small amber lettering on the black screen.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"

#include <algorithm>

namespace kestrov::art {

QList<QImage> PriceIndexTitle()
{
    return {Supersampled(320, 44, 3, [](QPainter& p, double f) {
        // A price chart behind the lettering: a jagged line with a glow at
        // its last point.
        const double ys[] = {34, 30, 32, 25, 27, 20, 23, 15, 18, 11, 14, 8};
        QPolygonF chart;
        for (int i = 0; i < 12; ++i)
            chart << QPointF((8 + i * 28) * f, ys[i] * f);
        p.setPen(QPen(WithAlpha(pal::CyanDeep, 0.9), 1.4 * f, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(chart);
        Glow(p, chart.back(), 6 * f, pal::Cyan, 0.5);
        p.setPen(QPen(WithAlpha(pal::Cyan, 0.5), 0.8 * f));
        p.drawLine(QPointF(4 * f, 41 * f), QPointF(316 * f, 41 * f));
        DrawLetteringLeft(p, "DAILY PRICE INDEX", QPointF(10 * f, 12 * f), 18 * f, Shade(pal::Amber, 0.25),
                          pal::Amber, 0.18);
    })};
}

QList<QImage> PriceIndexCaptions()
{
    const char* captions[] = {"DATE:", "LENDING RATE:"};
    QList<QImage> pictures;
    for (const char* caption : captions) {
        // One height for both, as large as the longer caption allows.
        const double height = std::min(9.0, 90.0 / LetteringWidth("LENDING RATE:", 1));
        pictures << Supersampled(96, 18, 3, [&](QPainter& p, double f) {
            DrawLetteringLeft(p, caption, QPointF(2 * f, (18 - height) / 2 * f), height * f, Shade(pal::Amber, 0.2),
                              pal::Amber, 0.17);
        });
    }
    return pictures;
}

QList<QImage> ShipyardSellButton()
{
    return {PictureButton("SELL", 80, 28, ButtonTone::Red,
                          PictureButtonCaptionHeight({"OK", "HELP", "CANCEL", "START", "BUY", "CLOSE"}, 80, 28))};
}

} // namespace kestrov::art
