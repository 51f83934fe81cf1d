#pragma once
// The target displays of the cockpit (name line, range line, picture) and,
// while the navigation screen is open, of the navigation screen, kept in
// step with the flown ship's target. Whichever ship caused a call, they show
// the target of the flown ship.

#include <QString>
#include <QVarLengthArray>
#include <cstdint>

namespace kestrov {

class Game;
struct PictureRef;

// The name line on the cockpit and, while it is open, on the navigation screen.
void ShowTargetName(Game& g, const QString& caption);
// The target picture on the cockpit and, while it is open, on the navigation screen.
void ShowTargetPictureRef(Game& g, const PictureRef& picture);

// The picture and name of a planet target: picture p + 1 of imlSt1 (1 for
// the planets past the list) and the planet's shown name. Pods, enemies and
// free points have no planet picture: nothing changes for them.
void ShowTargetPicture(Game& g);

// The name line for any target: a free point's coordinates (then the target
// is cleared, as a free point has no object to show), an enemy's slot and
// destination, "Cargo" with the pod's picture, or a planet's name and
// picture. Every target but the free point sets the range line to
// "range: --".
void UpdateTargetInfo(Game& g);

// The name line of enemy slot j: "s7[Name]" for a ship heading for a planet,
// "s12[INTERCEPT]" for one hunting the player, the slot alone ("s3") for one
// with no planet to head for.
QString EnemyTargetCaption(const Game& g, std::int32_t slot);
// The same written into `text` (emptied first), which holds the captions of
// every usual name without allocating: the lidar labels a hovered enemy
// with it on every tick.
using CaptionText = QVarLengthArray<QChar, 64>;
void WriteEnemyTargetCaption(const Game& g, std::int32_t slot, CaptionText& text);

// The name line of a free point: DestY and DestX of the flown ship as
// "###,###.00", three blanks between.
QString FreePointCaption(const Game& g);

// The range line of a freshly chosen object or planet target.
inline const QString UnknownRangeText = QStringLiteral("range: --");

} // namespace kestrov
