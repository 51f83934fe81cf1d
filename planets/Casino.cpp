/*
 * Runs the casino's slot machines. Activate puts every reel on a random symbol and clears each
 * machine. A coin must go in before the lever is pulled, and each timer Step advances the reels
 * until each one locks on its stop tick. When the last reel locks, Settle pays the prize class of
 * the three reels. Close stops every machine and its roll sounds.
 */
#include "planets/Casino.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "core/Sound.h"

namespace kestrov {

namespace {

// Prizes of the red machines by class; the blue ones pay five times as much.
constexpr std::int32_t RedPrizes[5] = {0, 250, 500, 1500, 2000};
// Blue machines cost 25 a coin, and three BARs on one pay 10000.
constexpr std::int32_t BlueFactor = 5;
constexpr std::int32_t RedCoin = 5;
// Each entry is the sound channel of one machine's roll, which Settle flushes and Close flushes
// for all four.
constexpr std::int32_t RollSounds[SlotMachineCount] = {2, 6, 7, 4};

bool IsBlue(std::int32_t machine)
{
    // Machines 0 and 1 are red and the rest are blue.
    return machine >= 2;
}

// One place on around the nine symbols.
std::int32_t NextSymbol(std::int32_t symbol)
{
    // The symbol wraps from ReelSymbols back to 1, so symbols run from 1 upward.
    return symbol >= ReelSymbols ? 1 : symbol + 1;
}

// The class a pair of equal reels showing `symbol` is worth: 1 faces, 2 BARs.
std::int32_t PairClass(std::int32_t symbol, std::int32_t current)
{
    if (symbol == SymbolFace)
        return 1;
    if (symbol == SymbolBar)
        return 2;
    // Any other symbol leaves the class as it was, so such a pair pays nothing.
    return current;
}

} // namespace

// Each of the three pairs is checked in turn. For example face, face, X gives class 1 (250 on
// red), and three BARs go 2 then 4 (2000).
std::int32_t PrizeClass(std::int32_t a, std::int32_t b, std::int32_t c)
{
    std::int32_t w = 0;
    if (a == b)
        w = PairClass(a, w);
    if (a == c)
        w = PairClass(a, w);
    if (b == c) {
        w = PairClass(b, w);
        // Nested inside b == c, this test means all three reels match.
        if (b == a) {
            if (a == SymbolFace)
                w = 3;
            else if (a == SymbolBar)
                w = 4;
        }
    }
    return w;
}

std::int32_t CoinPrice(std::int32_t machine)
{
    return IsBlue(machine) ? RedCoin * BlueFactor : RedCoin;
}

std::int32_t Prize(std::int32_t machine, std::int32_t prizeClass)
{
    // An out-of-range class pays the class-0 prize of nothing.
    const std::int32_t red = RedPrizes[prizeClass >= 0 && prizeClass <= 4 ? prizeClass : 0];
    return IsBlue(machine) ? red * BlueFactor : red;
}

std::int32_t RollSound(std::int32_t machine)
{
    // An unknown machine number falls back to machine 0's sound.
    return RollSounds[FixedTable<std::int32_t, SlotMachineCount>::contains(machine) ? machine : 0];
}

Casino::Casino(Game& g) : g_(g) {}

void Casino::Load()
{
    LoadCasinoSounds(g_);
}

void Casino::Activate()
{
    ShowCash();
    for (SlotMachine& m : machines_) {
        for (std::int32_t& reel : m.Reel)
            reel = static_cast<std::int32_t>(Int(g_.Rnd() * 9 + 1));
    }
    // Any coin already inserted is dropped here without a refund.
    for (SlotMachine& m : machines_) {
        m.CoinIn = False16;
        m.Spinning = False16;
    }
}

bool Casino::AcceptsCoin(std::int32_t m) const
{
    const SlotMachine& machine = machines_[m];
    return machine.CoinIn == False16 && machine.Spinning == False16;
}

void Casino::InsertCoin(std::int32_t m)
{
    SlotMachine& machine = machines_[m];
    // Coins are refused while one is in or a spin runs, so each spin takes exactly one coin.
    if (!AcceptsCoin(m))
        return;
    const Currency price(CoinPrice(m));
    // A shortfall is refused before any state changes.
    if (RefuseShortCash(g_, price, QStringLiteral("You don't have enough cash.")))
        return;
    machine.CoinIn = True16;
    PlaySoundAlways(g_, CasinoSoundCoin);
    ChangeCashUnshown(g_, -price);
    ShowCash();
    machine.Result = QStringLiteral("pull lever ->");
}

void Casino::PullLever(std::int32_t m)
{
    SlotMachine& machine = machines_[m];
    if (machine.CoinIn == False16)
        return;
    PlaySoundAlways(g_, CasinoSoundPull);
    // The coin is used up at the pull, and Spinning keeps AcceptsCoin false until Settle.
    machine.CoinIn = False16;
    machine.Spinning = True16;
    for (Bool16& stopped : machine.ReelStopped)
        stopped = False16;
    // Tick starts at 1, and Step raises it before comparing it with ReelStopTick.
    machine.Tick = 1;
    machine.Result.clear();
    machine.TimerInterval = SpinInterval;
    PlaySoundAlways(g_, RollSound(m));
}

void Casino::Step(std::int32_t m)
{
    SlotMachine& machine = machines_[m];
    if (machine.Spinning == False16)
        return; // a timer event that was already queued when the spin ended
    machine.Tick += 1;
    // Moving reels advance before the stop checks, so a reel locks on the symbol it has just
    // reached.
    for (std::int32_t k = 0; k < ReelCount; ++k) {
        if (machine.ReelStopped[k] == False16)
            machine.Reel[k] = NextSymbol(machine.Reel[k]);
    }
    for (std::int32_t k = 0; k < ReelCount; ++k) {
        // Reel k locks on the first step where Tick passes ReelStopTick[k]. Once ReelStopped is
        // set, the reel is neither moved nor locked again.
        if (machine.Tick > ReelStopTick[k] && machine.ReelStopped[k] == False16) {
            machine.ReelStopped[k] = True16;
            PlaySoundAlways(g_, CasinoSoundLock);
            // Only the lock of the last reel settles the spin.
            if (k == ReelCount - 1)
                Settle(m);
        }
    }
}

void Casino::Settle(std::int32_t m)
{
    SlotMachine& machine = machines_[m];
    const std::int32_t w = PrizeClass(machine.Reel[0], machine.Reel[1], machine.Reel[2]);
    if (w > 0) {
        PlaySound(g_, CasinoSoundWin);
        const std::int32_t prize = Prize(m, w);
        machine.Result = QStringLiteral("$") + QString::number(prize);
        ChangeCashUnshown(g_, Currency(prize));
        ShowCash();
    } else {
        machine.Result.clear();
    }
    machine.CoinIn = False16;
    // A zero interval stops the timer, and clearing Spinning makes Step ignore any event already
    // queued.
    machine.TimerInterval = 0;
    FlushChannel(g_, RollSound(m));
    machine.Spinning = False16;
}

void Casino::Close()
{
    for (const std::int32_t channel : {2, 4, 6, 7}) // the four roll sounds
        FlushChannel(g_, channel);
    // Nothing ticks after the casino has gone; coins in play are lost.
    for (SlotMachine& machine : machines_) {
        // Clearing the interval and flags means a later Step does nothing and the next activation
        // starts clean.
        machine.TimerInterval = 0;
        machine.Spinning = False16;
        machine.CoinIn = False16;
    }
}

void Casino::ShowCash()
{
    // Only the cash text is refreshed here. Callers call this after every cash change so the text
    // follows g_.Cash.
    cashText_ = QStringLiteral("cash: ") + FormatMoney(g_.Cash);
}

} // namespace kestrov
