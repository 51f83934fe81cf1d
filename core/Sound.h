#pragma once
// Sound effects: eight sound slots, slot i always on mixer channel i, so a new
// play of a slot cuts its previous one. Two wave sets fill the slots: the
// game set (start-up, and after every stay on a planet) and the casino set
// (while the casino is open). One mixer session lives from start-up to the
// end of the program; when it cannot be opened, SoundState is -1, the
// options' "Sound Effects" box is unticked and locked, and every routine
// here except FlushChannel does nothing for the rest of the run.
//
// The mixer is g.Mixer (the program's SdlWaveMixer, or a test's fake); none
// counts as a mixer that cannot be opened.

#include "core/Codes.h"
#include "core/WorldRecords.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kestrov {

class Game;

// Slot 0: the engine loop (held thrust keys); 1: a shot; 4: a hit; 7: the
// click of the menu, options and about box buttons.
constexpr std::int32_t SoundEngine = 0;
constexpr std::int32_t SoundShot = 1;
constexpr std::int32_t SoundHit = 4;
constexpr std::int32_t SoundWin = 5;
constexpr std::int32_t SoundClick = 7;

struct WaveSetEntry {
    const char* file; // in AppFolder, exactly as named (file names are case-sensitive)
    std::int16_t loops;
};
using WaveSet = std::array<WaveSetEntry, SoundSlotCount>;

extern const WaveSet GameWaveSet;
extern const WaveSet CasinoWaveSet;

// Start-up: opens the mixer and loads the game set; on failure unticks and
// locks the "Sound Effects" box and sets SoundState -1.
void InitSound(Game& g);
// Loads the game set into slots 0 to 7 again (leaving a planet).
void LoadGameSounds(Game& g);
// Loads the casino set into slots 0 to 7 (the casino opens).
void LoadCasinoSounds(Game& g);

// Plays a slot when the "Sound Effects" box is not unticked. Slot 0 starts
// the engine loop only when it is not already running. Every play flushes
// its channel first; a slot of 8 or more is flushed and not played.
void PlaySound(Game& g, std::int32_t slot);
// Plays a slot whatever the sound option and the engine latch (the casino).
void PlaySoundAlways(Game& g, std::int32_t slot);
// Stops the engine loop and releases the latch.
void StopEngineSound(Game& g);
// Stops what the channel plays and empties its queue. No condition.
void FlushChannel(Game& g, std::int32_t channel);
// Closes the session with every loaded wave (program exit).
void CloseSound(Game& g);

// The mixer steps under the routines above.
bool InitWaveMix(Game& g);
void OpenWave(Game& g, const QString& file, std::int32_t slot);
void PlayWave(Game& g, std::int32_t channel, const SoundSlot& slot);

} // namespace kestrov
