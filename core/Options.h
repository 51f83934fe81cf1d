#pragma once
// The live settings: the controls of the options dialog as plain values.
// The dialog edits this record and the rules read it; it lives for the whole
// run (the dialog is never unloaded). Defaults are the design values.

#include <cstdint>

namespace kestrov {

struct Options {
    // Frame Rate Limiter: true = "Run Wide Open (MAX speed)" (optSpeed(0)),
    // false = "Limit:" (optSpeed(1)) with SpeedInterval milliseconds per tick.
    bool RunWideOpen = true;
    std::int32_t SpeedInterval = 20;   // sldSpeed, 1..80
    std::int16_t SoundEffects = 1;     // chkSFX: 0, 1 or 2
    bool SoundEffectsEnabled = true;   // chkSFX can be changed
    std::int16_t LowRes = 0;           // chkWsize: 0, 1 or 2
    bool LowResEnabled = true;
    std::int32_t DrawOption = 0;       // optDraw: 0 Solid, 1 Stretch
    bool DrawOptionsEnabled = true;
    std::int16_t QuickTurn = 0;        // chkQuickTurn
    std::int16_t BigPlanets = 0;       // chkBigPlanets

    // The settings file's sound choice. It follows chkSFX while the mixer
    // works; after a mixer failure the box is unticked and locked, and this
    // keeps the player's choice so that the exit writes it back unchanged.
    std::int16_t SoundFxPreference = 1;
    // The dialog's load handler has run (once per program run).
    bool ConfigLoaded = false;
    // The settings file has been read once (LoadOptions); nothing is written
    // to it at exit before that.
    bool OptionsRead = false;

    // Sounds play unless the box is unticked (a greyed box, 2, plays too).
    bool soundEffectsOn() const { return SoundEffects != 0; }
    bool quickTurnOn() const { return QuickTurn == 1; }
    bool bigPlanetsOn() const { return BigPlanets == 1; }
};

} // namespace kestrov
