#pragma once
// The game's typefaces, in one place. Screens and off-screen buffers ask for
// the faces the game was drawn with ("Arial", "Verdana" and the small lidar
// face) through this table, which names the free family that stands in for
// each exactly, so no machine's font substitution picks another one. The
// families come from the Debian packages scripts/setup.sh installs:
// fonts-liberation (Liberation Sans, metric-compatible with Arial) and
// fonts-dejavu-core (DejaVu Sans, for Verdana and the small face).

#include <QFont>
#include <QString>

namespace kestrov {

enum class GameFace {
    Arial,      // labels, dialogs and the space view's text
    Verdana,    // the navigation map's text
    SmallFonts, // the lidar's tiny labels
};

// The installed family that draws the face.
const QString& FontFamily(GameFace face);

// The face at a size in points (at the paint device's resolution), with
// the same hinting and antialiasing on every machine.
QFont GameFont(GameFace face, double points, bool bold = false, bool italic = false);

// The face at a size in pixels, for text that must fit a fixed pixel grid.
QFont GameFontPixels(GameFace face, int pixels, bool bold = false);

// Whether every family of the table is installed (a running QGuiApplication
// is needed to ask).
bool GameFontsInstalled();

} // namespace kestrov
