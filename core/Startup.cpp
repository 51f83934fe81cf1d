/*
 * Holds the start and end steps that sit outside the windows: a colour-depth test on the display,
 * the program folder with its help path, the rotating tip of the moment kept in Last_Tip, the
 * callsign that the new-game screen shows and accepts along with Last_Player, and the sound
 * shutdown. Settings go through ReadSetting and WriteSetting, and a failed write is ignored here.
 */
#include "core/Startup.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/PlayerNames.h"
#include "core/SaveDialogRules.h"
#include "core/Settings.h"
#include "core/Sound.h"

#include <array>

namespace kestrov {

// ---- Display check ---------------------------------------------------------------

const QString ColourDepthMessage =
    QStringLiteral("Kestrovan Requires a high (16-bit) or true (24-bit) color display mode.  ")
    + QChar(13) + QChar(13)
    + QStringLiteral("If you are in windows95, right-click on the desktop and hit properties, select the "
                     "'settings' tab, and set 'color palette to 16-bit or 24-bit'.");

std::optional<std::int32_t> DisplayColourCount(int bitsPerPixel, int planes)
{
    // Bits per pixel times planes gives the power of two; above 30 the count would not fit a
    // signed 32-bit value, so a 32-bit display gives nothing and is not refused.
    const long long exponent = static_cast<long long>(bitsPerPixel) * planes;
    if (exponent < 0 || exponent > 30)
        return std::nullopt;
    return static_cast<std::int32_t>(1LL << exponent);
}

bool ColourDepthRefused(int bitsPerPixel, int planes)
{
    const auto colours = DisplayColourCount(bitsPerPixel, planes);
    // An 8-bit display gives 256 colours and is refused; 16 bits gives 65536 and runs, and so does
    // a 1-bit display with 2.
    return colours && *colours >= 8 && *colours <= 257;
}

bool CheckColorDepth(Game& g)
{
    if (!ColourDepthRefused(g.ui().Display().colorDepthBits))
        return true;
    g.ui().MessageBox(ColourDepthMessage, MsgButtons::Ok);
    return false;
}

// ---- Program folder ----------------------------------------------------------------

void InitAppPath(Game& g, const QString& programFolder)
{
    g.AppFolder = programFolder;
    // The slash is added only when it is missing: both "/opt/k" and "/opt/k/" give "/opt/k/".
    if (!g.AppFolder.endsWith(QLatin1Char('/')))
        g.AppFolder += QLatin1Char('/');
    g.HelpFile = g.AppFolder + HelpFileName;
}

void RemoveKilledSaveLeftovers(const Game& g)
{
    RemoveStaleSaveFiles(g);
}

// ---- Tip of the moment ---------------------------------------------------------------

namespace {

const QString kStarsTip = QStringLiteral(
    "Cepheid variable stars, whose pulse gives away their true brightness, showed that the "
    "Andromeda spiral lies far outside our own galaxy.");

const std::array<QString, TipCount> kTips = {
    QStringLiteral("Welcome to Kestrovan!  Visit the game options first, then click new game!"),
    QStringLiteral("Visit the help file for a complete list of flight-control and other in-game keys."),
    QStringLiteral("Ore prices affect the cost of ships."),
    kStarsTip,
    QStringLiteral("The SK-111 is the fastest ship, but it can only carry four items of cargo."),
    QStringLiteral("Hit enter twice for quick-start."),
    QStringLiteral("BETA TESTERS: Submit your 'Tips of the Moment' for inclusion here."),
    QStringLiteral("BETA TESTERS: Don't forget to enter your comments on the beta page!"),
    kStarsTip,
    QStringLiteral("(last tip, need more tips.)"),
};

} // namespace

QString TipText(std::int64_t n)
{
    if (n < 1 || n > TipCount)
        return {};
    return kTips[static_cast<std::size_t>(n - 1)];
}

void ShowNextTip(Game& g)
{
    // A stored value that is no number, or too large for the counter, counts
    // as no tip shown yet.
    std::int64_t n = LongValue(ReadSetting(g, SettingKey::LastTip)).value_or(0);
    // Traced: a stored " 3" gives n = 4, so tip 4 is shown and 4 is written back; a stored 10
    // wraps to 1; a stored -5 gives -4, which lies outside 1 to 10, so the tip line is left as it
    // was and -4 is stored.
    n = n + 1;
    if (n > TipCount)
        n = 1;
    if (n >= 1 && n <= TipCount)
        g.Menu.TipText = TipText(n);
    WriteSetting(g, SettingKey::LastTip, Str(static_cast<double>(n)));
}

// ---- New-game screen -------------------------------------------------------------------

const QString CallsignMissingMessage = QStringLiteral("Please enter callsign (player name).");

QString NewGameCallsign(const Game& g)
{
    const QString stored = ReadSetting(g, SettingKey::LastPlayer);
    // An empty stored value falls back to DefaultCallsign; the name then goes through KeptName and
    // is trimmed once more.
    return Trim(KeptName(stored.isEmpty() ? DefaultCallsign : Trim(stored)));
}

bool ConfirmNewGame(Game& g, const QString& callsign, const QString& shipName)
{
    // The check is made on the text as typed: blanks only pass and give an
    // empty player name.
    if (callsign.isEmpty()) {
        g.ui().MessageBox(CallsignMissingMessage, MsgButtons::Ok);
        return false;
    }
    g.PlayerName = Trim(KeptName(callsign));
    // The result of the write is not checked, so a settings file that cannot be written does not
    // stop the game from starting.
    WriteSetting(g, SettingKey::LastPlayer, g.PlayerName);
    g.FirstShipName = KeptName(shipName);
    return true;
}

// ---- Exit ---------------------------------------------------------------------------------

void ShutDownSound(Game& g)
{
    StopEngineSound(g);
    // StopEngineSound skips its flush while sound is down, but FlushChannel has no such check, so
    // channel 0 is flushed here either way before the session closes.
    FlushChannel(g, SoundEngine);
    CloseSound(g);
}

} // namespace kestrov
