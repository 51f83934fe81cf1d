#pragma once
// The casino's four slot machines, without any window: coins, levers, the
// reels' spin steps and the prizes. The casino screen (planets/screens/
// frmCasino.h) owns one Casino for as long as it is open, calls it from its
// clicks and from each machine's 80 ms timer, and shows what it holds.
//
// Machines are numbered 0 to 3 here (left to right). Machines 0 and 1 are red
// and take a coin of 5; machines 2 and 3 are blue, take 25 and pay five times
// as much. Each has three reels of nine symbols; a pair or a triple of
// symbol 1 (the face) or symbol 9 (BAR) pays.

#include "core/Table.h"
#include "core/WorldRecords.h"

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

constexpr std::int32_t SlotMachineCount = 4;
constexpr std::int32_t ReelCount = 3;
constexpr std::int32_t ReelSymbols = 9;
constexpr std::int32_t SymbolFace = 1;
constexpr std::int32_t SymbolBar = 9;
constexpr std::int32_t SpinInterval = 80;    // ms between two spin steps
// A reel stops once Tick has passed its stop tick (reel 1 after its 50th
// step, reel 2 after its 60th, reel 3 after its 70th).
constexpr std::int32_t ReelStopTick[ReelCount] = {50, 60, 70};

// The casino's sound slots (its own wave set is loaded while it is open).
constexpr std::int32_t CasinoSoundCoin = 0;
constexpr std::int32_t CasinoSoundPull = 1;
constexpr std::int32_t CasinoSoundLock = 3;
constexpr std::int32_t CasinoSoundWin = 5;

struct SlotMachine {
    Bool16 Spinning = False16;
    Bool16 CoinIn = False16;
    std::int32_t Tick = 0;
    std::int32_t Reel[ReelCount] = {1, 1, 1};         // the symbol each reel shows, 1..9
    Bool16 ReelStopped[ReelCount] = {False16, False16, False16};
    // What the screen shows of it.
    QString Result;                                  // the result label
    std::int32_t TimerInterval = 0;                  // SpinInterval while spinning, else 0
    bool operator==(const SlotMachine&) const = default;
};

// The prize class of three reels: 1 two faces, 2 two BARs, 3 three faces,
// 4 three BARs, 0 nothing.
std::int32_t PrizeClass(std::int32_t a, std::int32_t b, std::int32_t c);
// The coin a machine takes and the prize it pays for a class (0 for class 0).
std::int32_t CoinPrice(std::int32_t machine);
std::int32_t Prize(std::int32_t machine, std::int32_t prizeClass);
// The mixer slot (and channel) of a machine's roll sound: 2, 6, 7, 4.
std::int32_t RollSound(std::int32_t machine);

class Casino {
public:
    explicit Casino(Game& g);

    // The screen loads: the casino's sound set into the slots.
    void Load();
    // The screen is shown: the cash, new reel positions (three draws per
    // machine, left reel first, machines in order) and every machine idle.
    void Activate();
    // A click on the machine's coin slot: with no coin in and no spin, the
    // coin is paid (or "You don't have enough cash." when it cannot be).
    void InsertCoin(std::int32_t machine);
    // A pull of the lever: with a coin in, the spin starts.
    void PullLever(std::int32_t machine);
    // One timer event of a spinning machine: the reels step, stop one by one
    // and, when the third stops, the spin is settled and its prize paid.
    void Step(std::int32_t machine);
    // Leaving the casino (by Close or by the window's close box): every
    // roll sound is stopped and no machine spins any more. Coins in play are
    // lost.
    void Close();

    const SlotMachine& machine(std::int32_t m) const { return machines_[m]; }
    // The coin slot takes a coin (the coin cursor shows over it).
    bool AcceptsCoin(std::int32_t m) const;
    // The cash label: "cash: $4,000.00".
    const QString& CashText() const { return cashText_; }

private:
    void ShowCash();
    void Settle(std::int32_t machine);

    Game& g_;
    FixedTable<SlotMachine, SlotMachineCount> machines_;
    QString cashText_ = QStringLiteral("cash: $");
};

} // namespace kestrov
