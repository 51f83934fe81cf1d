#pragma once
// A GameUi for tests: records every message box and opened screen, and
// answers questions from a script (default: Ok / Yes).
#include "core/GameUi.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace kestrov::test {

class RecordingUi final : public GameUi {
public:
    QStringList messages;               // texts of the message boxes shown
    std::vector<ScreenId> screens;      // screens opened, in order
    std::deque<MsgResult> answers;      // answers to give, in order
    int doEventsCalls = 0;
    double now = 45000.0;

    MsgResult MessageBox(const QString& text, MsgButtons buttons) override
    {
        messages << text;
        if (!answers.empty()) {
            const MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
    }
    // Runs while a modal screen is "open" (a test playing the player).
    std::function<void(ScreenId)> onOpenScreen;
    void OpenScreen(ScreenId screen) override
    {
        screens.push_back(screen);
        if (onOpenScreen)
            onOpenScreen(screen);
    }
    // Space-view frames handed to the viewport.
    int viewportPresents = 0;
    void PresentViewport() override { ++viewportPresents; }

    // Screens shown, hidden, unloaded and refreshed without waiting, in
    // order, as "show Cockpit", "hide Menu", "unload Nav", "refresh Splash",
    // "menu" (the main menu with the next tip).
    QStringList screenOps;
    void ShowScreen(ScreenId s) override { record(QStringLiteral("show ") + Name(s)); }
    void HideScreen(ScreenId s) override { record(QStringLiteral("hide ") + Name(s)); }
    void UnloadScreen(ScreenId s) override { record(QStringLiteral("unload ") + Name(s)); }
    void RefreshScreen(ScreenId s) override { record(QStringLiteral("refresh ") + Name(s)); }
    void ShowMenuWithNextTip() override { record(QStringLiteral("menu")); }
    // Runs after each of those is recorded, with its text (a test's failing screen).
    std::function<void(const QString&)> onScreenOp;

    void record(const QString& op)
    {
        screenOps << op;
        if (onScreenOp)
            onScreenOp(op);
    }

    static QString Name(ScreenId s)
    {
        switch (s) {
        case ScreenId::Planet: return QStringLiteral("Planet");
        case ScreenId::JumpGate: return QStringLiteral("JumpGate");
        case ScreenId::NewsDesk: return QStringLiteral("NewsDesk");
        case ScreenId::Pause: return QStringLiteral("Pause");
        case ScreenId::Save: return QStringLiteral("Save");
        case ScreenId::Splash: return QStringLiteral("Splash");
        case ScreenId::Menu: return QStringLiteral("Menu");
        case ScreenId::Cockpit: return QStringLiteral("Cockpit");
        case ScreenId::Client: return QStringLiteral("Client");
        case ScreenId::World: return QStringLiteral("World");
        case ScreenId::PlanetTrade: return QStringLiteral("PlanetTrade");
        case ScreenId::Nav: return QStringLiteral("Nav");
        case ScreenId::Cargo: return QStringLiteral("Cargo");
        case ScreenId::Load: return QStringLiteral("Load");
        case ScreenId::Quanity: return QStringLiteral("Quanity");
        case ScreenId::GetName: return QStringLiteral("GetName");
        case ScreenId::RouteEditor: return QStringLiteral("RouteEditor");
        case ScreenId::ListPilots: return QStringLiteral("ListPilots");
        case ScreenId::ListShips: return QStringLiteral("ListShips");
        case ScreenId::ShipStats: return QStringLiteral("ShipStats");
        case ScreenId::ShipSales: return QStringLiteral("ShipSales");
        case ScreenId::RepairBay: return QStringLiteral("RepairBay");
        case ScreenId::HirePilots: return QStringLiteral("HirePilots");
        case ScreenId::WayPadd: return QStringLiteral("WayPadd");
        case ScreenId::WayPaddFuelStop: return QStringLiteral("WayPaddFuelStop");
        case ScreenId::Casino: return QStringLiteral("Casino");
        default: return QString::number(static_cast<int>(s));
        }
    }
    // Runs as the events served by a yield (a key handler, a closed window).
    std::function<void()> onDoEvents;
    void DoEvents() override
    {
        ++doEventsCalls;
        if (onDoEvents)
            onDoEvents();
    }
    double Now() override { return now; }
    // The program's way out, taken after a fatal error.
    int quits = 0;
    void QuitProgram() override { ++quits; }
    // The display the rules see (depth and size); tests set what they need.
    DisplayInfo display;
    DisplayInfo Display() override { return display; }
};

} // namespace kestrov::test
