#include "core/GameFonts.h"

#include <QFontDatabase>

namespace kestrov {

namespace {

// Text looks the same whatever the desktop's font settings say: greyscale
// antialiasing (no colour fringes that depend on the monitor's subpixel
// order) and full hinting, which keeps small sizes on the pixel grid.
QFont Face(GameFace face)
{
    QFont f(FontFamily(face));
    f.setStyleHint(QFont::SansSerif);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

const QString& FontFamily(GameFace face)
{
    static const QString liberationSans = QStringLiteral("Liberation Sans");
    static const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    switch (face) {
    case GameFace::Arial: return liberationSans;
    case GameFace::Verdana: return dejaVuSans;
    case GameFace::SmallFonts: return dejaVuSans;
    }
    return liberationSans;
}

QFont GameFont(GameFace face, double points, bool bold, bool italic)
{
    QFont f = Face(face);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont GameFontPixels(GameFace face, int pixels, bool bold)
{
    QFont f = Face(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

bool GameFontsInstalled()
{
    const QStringList families = QFontDatabase::families();
    for (GameFace face : {GameFace::Arial, GameFace::Verdana, GameFace::SmallFonts}) {
        if (!families.contains(FontFamily(face)))
            return false;
    }
    return true;
}

} // namespace kestrov
