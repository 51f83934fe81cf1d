#include "core/BufferDrawing.h"

#include "core/GameFonts.h"
#include "platform/Blit.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <vector>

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

const QFont& NavMapSystemFont()
{
    static const QFont font = GameFont(GameFace::Verdana, 8.25, true);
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

namespace {

// The minor coordinate of a line's pixel, k steps along its major axis from
// the start `from`, the line rising `rise` over `run` (run > 0). A line
// rising forward follows the painter's 16.16 fixed-point walk, which samples
// half a step on and rounds its slope down; a line falling forward takes the
// floor of its exact position.
std::int64_t MinorAt(std::int64_t from, std::int64_t rise, std::int64_t run, std::int64_t k)
{
    if (rise >= 0) {
        const std::int64_t slope = (rise << 16) / run;
        return ((from << 16) + slope * k + slope - (slope >> 1)) >> 16;
    }
    // Ends anywhere in the 32-bit range: the product needs more than 64 bits.
    const __int128 exact = static_cast<__int128>(from) * run + static_cast<__int128>(rise) * k;
    return static_cast<std::int64_t>(exact >= 0 ? exact / run : -((-exact + run - 1) / run));
}

} // namespace

void DrawLine(QImage& buffer, int x1, int y1, int x2, int y2, QRgb colour)
{
    if (buffer.isNull())
        return;
    // Walk the longer axis forward; a line as long as wide walks across.
    const bool steep = std::abs(static_cast<std::int64_t>(y2) - y1) > std::abs(static_cast<std::int64_t>(x2) - x1);
    std::int64_t major1 = steep ? y1 : x1, minor1 = steep ? x1 : y1;
    std::int64_t major2 = steep ? y2 : x2, minor2 = steep ? x2 : y2;
    if (major2 < major1) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const std::int64_t run = major2 - major1;
    const std::int64_t rise = minor2 - minor1;
    const std::int64_t majorSize = steep ? buffer.height() : buffer.width();
    const std::int64_t minorSize = steep ? buffer.width() : buffer.height();
    const std::int64_t from = std::max<std::int64_t>(major1, 0);
    const std::int64_t to = std::min<std::int64_t>(major2, majorSize - 1);
    for (std::int64_t major = from; major <= to; ++major) {
        const std::int64_t minor = run == 0 ? minor1 : MinorAt(minor1, rise, run, major - major1);
        if (minor < 0 || minor >= minorSize)
            continue;
        const int x = static_cast<int>(steep ? minor : major);
        const int y = static_cast<int>(steep ? major : minor);
        SetPixelV(buffer, x, y, colour);
    }
}

namespace {

// The shape of a printed text: how much of each pixel of its inked box the
// glyphs cover (0 to 255), the box placed from the text's top-left corner.
struct TextShape {
    const QFont* font = nullptr;
    QString text;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
    // The edge round the glyphs: each pixel takes the largest cover of the
    // 3 x 3 pixels around it, over the inked box grown by one pixel on each
    // side ((width + 2) x (height + 2), from (left - 1, top - 1)).
    std::vector<std::uint8_t> edge;
};

// The shapes printed so far, found by font and text. The labels of a game
// are few (names of planets and ships, ranges, captions); the messages come
// and go, so once the shapes grow many they are all let go and made again as
// they are printed.
class TextShapes {
public:
    static constexpr std::size_t Most = 4096;

    // Room for n more shapes without letting any go: the shapes asked for
    // next stay in place together.
    void reserve(std::size_t n)
    {
        if (shapes_.size() + n > Most) {
            shapes_.clear();
            index_.clear();
        }
    }

    const TextShape& shape(const QFont& font, QStringView text, QStringView suffix)
    {
        const std::uint64_t key = Key(font, text, suffix);
        for (auto [at, end] = index_.equal_range(key); at != end; ++at) {
            const TextShape& known = shapes_[at->second];
            if (known.font == &font && known.text.size() == text.size() + suffix.size()
                && QStringView(known.text).first(text.size()) == text
                && QStringView(known.text).sliced(text.size()) == suffix)
                return known;
        }
        if (shapes_.size() >= Most) {
            shapes_.clear();
            index_.clear();
        }
        index_.emplace(key, shapes_.size());
        return shapes_.emplace_back(Draw(font, text.toString() + suffix.toString()));
    }

private:
    static std::uint64_t Key(const QFont& font, QStringView text, QStringView suffix)
    {
        std::uint64_t h = 1469598103934665603ull ^ reinterpret_cast<std::uintptr_t>(&font);
        for (QStringView part : {text, suffix})
            for (QChar c : part)
                h = (h ^ c.unicode()) * 1099511628211ull;
        return h;
    }

    // The text printed white on black, as PrintInto prints it, and the
    // grey of each pixel read as its cover.
    static TextShape Draw(const QFont& font, const QString& text)
    {
        TextShape shape;
        shape.font = &font;
        shape.text = text;
        const QFontMetrics metrics(font);
        const int margin = metrics.height();
        QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, 3 * margin, QImage::Format_RGB32);
        scratch.fill(Qt::black);
        {
            QPainter p(&scratch);
            p.setFont(font);
            PrintAt(p, margin, margin, qRgb(255, 255, 255), text);
        }
        int left = scratch.width(), top = scratch.height(), right = -1, bottom = -1;
        for (int y = 0; y < scratch.height(); ++y)
            for (int x = 0; x < scratch.width(); ++x)
                if (qRed(scratch.pixel(x, y)) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0)
            return shape;
        shape.left = left - margin;
        shape.top = top - margin;
        shape.width = right - left + 1;
        shape.height = bottom - top + 1;
        shape.coverage.reserve(static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                shape.coverage.push_back(static_cast<std::uint8_t>(qRed(scratch.pixel(x, y))));
        Grow(shape);
        return shape;
    }

    static void Grow(TextShape& shape)
    {
        const int w = shape.width + 2, h = shape.height + 2;
        shape.edge.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x) {
                const std::uint8_t c = shape.coverage[static_cast<std::size_t>(y) * shape.width + x];
                if (c == 0)
                    continue;
                // Glyph pixel (x, y) is edge pixel (x + 1, y + 1): it reaches
                // edge pixels x to x + 2 and y to y + 2.
                for (int ey = y; ey <= y + 2; ++ey) {
                    std::uint8_t* row = shape.edge.data() + static_cast<std::ptrdiff_t>(ey) * w;
                    for (int ex = x; ex <= x + 2; ++ex)
                        row[ex] = std::max(row[ex], c);
                }
            }
    }

    std::deque<TextShape> shapes_; // a deque keeps the shapes in place as it grows
    std::unordered_multimap<std::uint64_t, std::size_t> index_;
};

TextShapes& KnownShapes()
{
    static TextShapes shapes;
    return shapes;
}

// The colour laid over the pixel at `cover` of 255, rounded as the painter
// blends the edges of its glyphs.
QRgb Cover(QRgb colour, std::uint32_t cover, QRgb under)
{
    const std::uint32_t rest = 255 - cover;
    std::uint32_t rb = (colour & 0xFF00FF) * cover + (under & 0xFF00FF) * rest;
    rb = (rb + ((rb >> 8) & 0xFF00FF) + 0x800080) >> 8;
    std::uint32_t ag = ((colour >> 8) & 0xFF00FF) * cover + ((under >> 8) & 0xFF00FF) * rest;
    ag = ag + ((ag >> 8) & 0xFF00FF) + 0x800080;
    return (rb & 0xFF00FF) | (ag & 0xFF00FF00);
}

} // namespace

namespace {

// A text's shape placed in the buffer: the cover map of w x h pixels whose
// top-left pixel lands on (x, y). Far places are measured in 64 bits.
struct PlacedCover {
    std::int64_t x = 0, y = 0;
    int w = 0, h = 0;
    const std::uint8_t* coverage = nullptr;

    // How much the map covers buffer pixel (bx, by), 0 outside it.
    std::uint8_t at(std::int64_t bx, std::int64_t by) const
    {
        const std::int64_t sx = bx - x, sy = by - y;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h)
            return 0;
        return coverage[sy * w + sx];
    }
};

PlacedCover Letters(const TextShape& shape, int x, int y)
{
    return {std::int64_t{x} + shape.left, std::int64_t{y} + shape.top, shape.width, shape.height,
            shape.coverage.data()};
}

PlacedCover Edge(const TextShape& shape, int x, int y)
{
    return {std::int64_t{x} + shape.left - 1, std::int64_t{y} + shape.top - 1, shape.width + 2, shape.height + 2,
            shape.edge.data()};
}

// Lays `colour` over the buffer through the placed cover map, clipped to
// the buffer; pixels that a letter of `keep` covers are left alone.
void StampCover(QImage& buffer, const PlacedCover& c, QRgb colour, std::span<const PlacedCover> keep = {})
{
    colour |= 0xFF000000u;
    const std::int64_t fromX = std::max<std::int64_t>(0, -c.x);
    const std::int64_t toX = std::min<std::int64_t>(c.w, buffer.width() - c.x);
    const std::int64_t fromY = std::max<std::int64_t>(0, -c.y);
    const std::int64_t toY = std::min<std::int64_t>(c.h, buffer.height() - c.y);
    if (fromX >= toX || fromY >= toY)
        return; // wholly outside the buffer
    for (std::int64_t sy = fromY; sy < toY; ++sy) {
        const std::int64_t by = c.y + sy;
        auto* row = reinterpret_cast<QRgb*>(buffer.scanLine(static_cast<int>(by)));
        const std::uint8_t* cover = c.coverage + sy * c.w;
        for (std::int64_t sx = fromX; sx < toX; ++sx) {
            if (cover[sx] == 0)
                continue;
            const std::int64_t bx = c.x + sx;
            bool kept = false;
            for (const PlacedCover& k : keep)
                kept = kept || k.at(bx, by) != 0;
            if (kept)
                continue;
            QRgb& pixel = row[bx];
            pixel = cover[sx] == 255 ? colour : Cover(colour, cover[sx], pixel);
        }
    }
}

} // namespace

void StampText(QImage& buffer, const QFont& font, int x, int y, QRgb colour, QStringView text, QStringView suffix)
{
    if (buffer.isNull())
        return;
    if (buffer.depth() != 32) {
        PrintInto(buffer, font, x, y, colour, text.toString() + suffix.toString());
        return;
    }
    const TextShape& shape = KnownShapes().shape(font, text, suffix);
    StampCover(buffer, Letters(shape, x, y), colour);
}

void StampEdgedText(QImage& buffer, const QFont& font, int x, int y, QRgb colour, QRgb edge, QStringView text,
                    QStringView suffix)
{
    const EdgedText one{&font, x, y, colour, text, suffix};
    StampEdgedTexts(buffer, {&one, 1}, edge);
}

void StampEdgedTexts(QImage& buffer, std::span<const EdgedText> texts, QRgb edge, std::span<const EdgedText> laid)
{
    if (buffer.isNull())
        return;
    texts = texts.first(std::min(texts.size(), MostEdgedTexts));
    laid = laid.first(std::min(laid.size(), MostEdgedTexts));
    if (buffer.depth() != 32) {
        // Printed whole: every edge as the text printed eight times round
        // its place, then the letters laid before and the texts' own.
        for (const EdgedText& t : texts) {
            const QString whole = t.text.toString() + t.suffix.toString();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        PrintInto(buffer, *t.font, t.x + dx, t.y + dy, edge, whole);
        }
        for (std::span<const EdgedText> group : {laid, texts})
            for (const EdgedText& t : group)
                PrintInto(buffer, *t.font, t.x, t.y, t.colour, t.text.toString() + t.suffix.toString());
        return;
    }
    TextShapes& shapes = KnownShapes();
    shapes.reserve(texts.size() + laid.size());
    std::array<PlacedCover, MostEdgedTexts> kept;
    for (std::size_t i = 0; i < laid.size(); ++i)
        kept[i] = Letters(shapes.shape(*laid[i].font, laid[i].text, laid[i].suffix), laid[i].x, laid[i].y);
    std::array<const TextShape*, MostEdgedTexts> own{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        own[i] = &shapes.shape(*texts[i].font, texts[i].text, texts[i].suffix);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!own[i]->edge.empty())
            StampCover(buffer, Edge(*own[i], texts[i].x, texts[i].y), edge, std::span(kept).first(laid.size()));
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!own[i]->coverage.empty())
            StampCover(buffer, Letters(*own[i], texts[i].x, texts[i].y), texts[i].colour);
}

} // namespace kestrov
