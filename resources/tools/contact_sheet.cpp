// kestrov_contact_sheet: writes one PNG showing every picture list of the
// game, labelled, so the art can be reviewed at a glance.
//
//   kestrov_contact_sheet [out.png] [--zoom N] [--only name,name,...] [--pick a-b]
//
// --zoom enlarges every picture, --only keeps the named lists, --pick keeps
// pictures a to b of each list (for a close look).
//
// Each list gets a title line (name, count, picture sizes) and its pictures
// in order, each on a checkerboard (to show transparency) with its number.

#include "resources/Pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Section {
    QString name;
    QList<QImage> pictures;
};

// Each distinct width x height appears once, in order of first appearance, so sizes 16x16, 32x32,
// 16x16 give "16x16, 32x32"; an empty list gives an empty string.
QString SizesOf(const QList<QImage>& pictures)
{
    QStringList sizes;
    for (const QImage& image : pictures) {
        const QString s = QString("%1x%2").arg(image.width()).arg(image.height());
        if (!sizes.contains(s))
            sizes << s;
    }
    return sizes.join(", ");
}

// Tiles r with 8-pixel squares in two shades, dark at r's top-left corner; the last row and column
// of squares are trimmed to r, so nothing is painted outside it.
void Checker(QPainter& p, const QRect& r)
{
    const int c = 8;
    for (int y = r.top(); y <= r.bottom(); y += c)
        for (int x = r.left(); x <= r.right(); x += c) {
            const bool dark = ((x - r.left()) / c + (y - r.top()) / c) % 2 == 0;
            p.fillRect(QRect(x, y, std::min(c, r.right() - x + 1), std::min(c, r.bottom() - y + 1)),
                       dark ? QColor(28, 30, 38) : QColor(40, 43, 54));
        }
}

} // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a platform the caller already set; the offscreen platform lets the tool
    // run without a display, and it must be set before QGuiApplication is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);

    QString out = "contact_sheet.png";
    int zoom = 1;
    QStringList only;
    // Picture numbers are 1-based; 1000000 serves as no upper limit, and the sheet width below
    // tests against it to tell whether --pick was given.
    int first = 1, last = 1000000;
    const QStringList args = app.arguments().mid(1);
    // Any argument that is not a known option becomes the output path, so the last such argument
    // wins.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--zoom" && i + 1 < args.size())
            zoom = std::max(1, args[++i].toInt());
        else if (args[i] == "--pick" && i + 1 < args.size()) {
            // "--pick 3-7" keeps pictures 3 to 7 and "--pick 4" keeps only 4; text that is not a
            // number reads as 0.
            const QStringList ab = args[++i].split('-');
            first = ab.value(0).toInt();
            last = ab.size() > 1 ? ab[1].toInt() : first;
        } else if (args[i] == "--only" && i + 1 < args.size())
            only = args[++i].split(',', Qt::SkipEmptyParts);
        else
            out = args[i];
    }

    std::vector<Section> sections;
    for (const QString& name : kestrov::Pictures().lists()) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        sections.push_back({name, kestrov::RenderPictureList(name)});
    }

    // Picked pictures get a fixed 1100-pixel sheet; otherwise the width grows with zoom, e.g. zoom
    // 3 gives 620*3+40 = 1900.
    const int sheetWidth = first > 1 || last < 1000000 ? 1100 : std::max(1400, 620 * zoom + 40);
    const int margin = 16, gap = 8, labelH = 14, titleH = 26;
    QFont titleFont("DejaVu Sans", 11, QFont::Bold);
    QFont labelFont("DejaVu Sans", 7);

    // First pass: measure.
    auto layout = [&](QPainter* p) {
        // With a null painter this walk only advances y, so the height it returns is exactly the
        // height the drawing pass later fills.
        int y = margin;
        for (const Section& s : sections) {
            if (p) {
                p->setFont(titleFont);
                p->setPen(QColor(255, 190, 90));
                p->drawText(QPoint(margin, y + 18),
                            QString("%1   %2 pictures   %3").arg(s.name).arg(s.pictures.size()).arg(SizesOf(s.pictures)));
            }
            y += titleH;
            int x = margin, rowH = 0;
            for (int k = 0; k < s.pictures.size(); ++k) {
                if (k + 1 < first || k + 1 > last)
                    continue;
                const QImage& image = s.pictures[k];
                const int w = image.width() * zoom, h = image.height() * zoom;
                // Wraps only if the picture is not first in its row, so a picture wider than the
                // sheet still takes a row of its own and is cut at the edge.
                if (x + w > sheetWidth - margin && x > margin) {
                    x = margin;
                    y += rowH + labelH + gap;
                    rowH = 0;
                }
                if (p) {
                    const QRect r(x, y, w, h);
                    Checker(*p, r);
                    p->drawImage(r, image);
                    p->setFont(labelFont);
                    p->setPen(QColor(150, 160, 180));
                    p->drawText(QRect(x, y + h, std::max(w, 20), labelH), Qt::AlignLeft | Qt::AlignVCenter,
                                QString::number(k + 1));
                }
                // Steps at least 20 pixels so each number label has room even under a tiny
                // picture.
                x += std::max(w, 20) + gap;
                rowH = std::max(rowH, h);
            }
            // A section whose pictures are all skipped still takes its title, one label height and
            // the gaps.
            y += rowH + labelH + gap * 3;
        }
        return y + margin;
    };

    // The sheet's height must be known before the image can be made, hence the measuring pass
    // first.
    const int height = layout(nullptr);
    QImage sheet(sheetWidth, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(14, 15, 20));
    {
        QPainter p(&sheet);
        // Nearest-neighbour scaling keeps zoomed pixels sharp instead of blurred.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        layout(&p);
    }
    // With no format given, QImage::save picks it from the file suffix.
    if (!sheet.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %d lists, %dx%d\n", qPrintable(out), static_cast<int>(sections.size()), sheet.width(),
                sheet.height());
    return 0;
}
