#pragma once
// Text and marks drawn into the off-screen buffers (the view, the lidar and
// the navigation map) before they reach the screen: the buffers' fonts,
// text placed by its top-left corner, single dots, box outlines and thin
// lines. Every rule that writes into a buffer draws through these, so a label
// looks the same wherever it is printed. The marks drawn straight into a
// buffer (DrawLine) allocate nothing, so the flying tick can draw them.

#include <QRgb>
#include <QStringView>

#include <cstddef>
#include <span>

class QFont;
class QImage;
class QPainter;
class QString;

namespace kestrov {

// The view's bold message font (the message queue, the jump gate label).
const QFont& ViewTextFont();
// The navigation map's font (its messages and planet names).
const QFont& NavMapFont();
// The map's bold font of system names.
const QFont& NavMapSystemFont();
// The lidar's small font (its labels and range).
const QFont& LidarFont();
// The large bold font of the view's overlays (time compression).
const QFont& ViewOverlayFont();

// Prints the text with its top-left corner at (x, y) in the painter's font
// and pen.
void PrintAt(QPainter& p, int x, int y, const QString& text);
// The same in the given colour (which becomes the painter's pen).
void PrintAt(QPainter& p, int x, int y, QRgb colour, const QString& text);
// Prints the text into the buffer in the font and colour, its top-left
// corner at (x, y); a buffer not made yet is left alone.
void PrintInto(QImage& buffer, const QFont& font, int x, int y, QRgb colour, const QString& text);

// The thin line from (x1, y1) to (x2, y2), both ends included, clipped to
// the buffer: the very pixels a painter's one-pixel pen sets (without
// antialiasing), drawn without a painter. Ends far outside the buffer are
// fine.
void DrawLine(QImage& buffer, int x1, int y1, int x2, int y2, QRgb colour);

// Prints the text followed by `suffix` as PrintInto prints it, in one of the
// buffer fonts above, from the shape of the text kept since its first
// printing: a label printed before costs no painter and no allocation, so a
// tick prints its labels this way. A buffer that is not of 32-bit pixels is
// printed into as PrintInto does.
void StampText(QImage& buffer, const QFont& font, int x, int y, QRgb colour, QStringView text,
               QStringView suffix = {});

// The edge that keeps text over the space view readable on a bright planet:
// black, one pixel round the letters.
constexpr QRgb TextEdgeColour = 0xFF000000;

// Stamps the text as StampText does, over a thin edge in `edge` one pixel
// round its glyphs (diagonals too), made from the same kept shape: the
// letters keep their own colour, the edge makes them stand out on any
// picture. Costs no allocation once the text has been printed.
void StampEdgedText(QImage& buffer, const QFont& font, int x, int y, QRgb colour, QRgb edge, QStringView text,
                    QStringView suffix = {});

// One text of those stamped together with their edges: its font, top-left
// corner, colour and characters (text, then suffix).
struct EdgedText {
    const QFont* font = nullptr;
    int x = 0;
    int y = 0;
    QRgb colour = 0;
    QStringView text;
    QStringView suffix;
};
// The most texts stamped together, and laid before them.
constexpr std::size_t MostEdgedTexts = 8;

// Stamps the texts as StampEdgedText stamps each, but the edges of all of
// them first and their letters after, so that no text's edge covers a letter
// of a neighbour. `laid` are texts stamped into the buffer earlier in the
// same frame: the new edges leave their letters alone too. Past
// MostEdgedTexts, further texts are left out. Costs no allocation once the
// texts have been printed.
void StampEdgedTexts(QImage& buffer, std::span<const EdgedText> texts, QRgb edge,
                     std::span<const EdgedText> laid = {});

} // namespace kestrov
