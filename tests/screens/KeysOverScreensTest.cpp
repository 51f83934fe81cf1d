// The keyboard across the game's windows: a key held down in the cockpit
// presses nothing on a screen that opens over it, the fire keys press
// nothing on what the tick opens (the planet screen launches and the jump
// gate screen jumps or cancels only by Esc or a click), and a closed dialog
// gives the keyboard back to the window that had it. Keys go where the window system sends them: to the window
// that has the keyboard.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/JumpGates.h"
#include "core/screens/PictureButton.h"
#include "core/screens/QtGameUi.h"
#include "core/screens/ScreenHost.h"
#include "flight/Dashboard.h"
#include "flight/OwnShips.h"
#include "flight/Turning.h"
#include "flight/screens/frmJump.h"
#include "planets/Landing.h"
#include "planets/TradingFixture.h"
#include "planets/screens/frmPlanet.h"
#include "support/NullShell.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kestrov {
namespace {

class KeysOverScreens : public ::testing::Test {
public:
    std::unique_ptr<Game> g = test::MakeTradeGame();
    test::NullShell shell;
    std::unique_ptr<ScreenHost> host;
    std::unique_ptr<QtGameUi> ui;
    quint64 clock = 1000; // the window system's time stamps, in ms

    void SetUp() override
    {
        host = std::make_unique<ScreenHost>(*g, shell, MakeScreenTable());
        ui = std::make_unique<QtGameUi>(*host, shell);
        g->setUi(ui.get());
        LayoutCockpit(*g);
        host->show(ScreenId::Cockpit);
        ASSERT_TRUE(waitUntil([&] { return hasKeyboard(host->loaded(ScreenId::Cockpit)); }));
    }
    void TearDown() override
    {
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g->setUi(nullptr);
    }

    static bool waitUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    static bool hasKeyboard(const QWidget* window)
    {
        return window && QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == window->windowHandle();
    }

    // A key event as the window system delivers it: to the window that has
    // the keyboard.
    void send(QEvent::Type type, int key, bool repeat, quint64 time, QString text = QString())
    {
        if (text.isEmpty() && key == Qt::Key_Space)
            text = QStringLiteral(" ");
        else if (text.isEmpty() && key == Qt::Key_Return)
            text = QStringLiteral("\r");
        else if (text.isEmpty() && key == Qt::Key_Escape)
            text = QString(QChar(27));
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(time);
        if (QWindow* window = QGuiApplication::focusWindow())
            QCoreApplication::sendEvent(window, &event);
        QCoreApplication::processEvents();
    }
    void press(int key) { send(QEvent::KeyPress, key, false, ++clock); }
    void release(int key) { send(QEvent::KeyRelease, key, false, ++clock); }
    void tap(int key)
    {
        press(key);
        release(key);
    }
    void type(const QString& letters)
    {
        for (const QChar letter : letters) {
            const int key = letter.toUpper().unicode();
            send(QEvent::KeyPress, key, false, ++clock, letter);
            send(QEvent::KeyRelease, key, false, ++clock, letter);
        }
    }
    void click(QWidget& widget)
    {
        const QPointF at = QRectF(widget.rect()).center();
        const QPointF global = widget.mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &up);
        QCoreApplication::processEvents();
    }
    // What a key still held sends after a screen opened: repeats marked as
    // such, a repeat the toolkit failed to mark (a release and a press with
    // one time stamp), more repeats, and at last its release.
    void repeatThenRelease(int key)
    {
        for (int i = 0; i < 3; ++i) {
            clock += 30;
            send(QEvent::KeyRelease, key, true, clock);
            send(QEvent::KeyPress, key, true, clock);
        }
        clock += 30;
        send(QEvent::KeyRelease, key, false, clock);
        send(QEvent::KeyPress, key, false, clock);
        clock += 30;
        send(QEvent::KeyRelease, key, true, clock);
        send(QEvent::KeyPress, key, true, clock);
        clock += 30;
        send(QEvent::KeyRelease, key, false, clock);
    }

    // Runs `body` on the next modal screen to come up once it has the
    // keyboard; a screen still open afterwards is hidden (which closes it
    // without a result).
    void whenModalOpens(std::function<void(QDialog&)> body)
    {
        QTimer::singleShot(0, [this, body = std::move(body)] {
            QPointer<QDialog> dialog;
            const bool up = waitUntil([&] {
                dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return dialog && hasKeyboard(dialog);
            });
            ASSERT_TRUE(up) << "no modal screen came up";
            // What the screen's gaining the keyboard posted (a name box
            // selects its text once it has the focus) runs before the first
            // key, as it does for a player.
            QCoreApplication::processEvents();
            body(*dialog);
            if (dialog && dialog->isVisible())
                dialog->hide();
        });
    }
};

// ---- The planet screen -----------------------------------------------------

TEST_F(KeysOverScreens, FireHeldThroughALandingNeverLaunches)
{
    press(Qt::Key_Space); // fire, held from the cockpit into the landing
    ASSERT_EQ(g->FireKey, 1);
    bool openAfterTheKey = false;
    int result = -1;
    whenModalOpens([&](QDialog& planet) {
        ASSERT_NE(qobject_cast<frmPlanet*>(&planet), nullptr);
        QObject::connect(&planet, &QDialog::finished, [&](int r) { result = r; });
        repeatThenRelease(Qt::Key_Space);
        openAfterTheKey = planet.isVisible();
        tap(Qt::Key_Escape); // the screen's cancel button: launch
    });
    LandOnPlanet(*g, 0);
    EXPECT_TRUE(openAfterTheKey);
    EXPECT_EQ(result, QDialog::Accepted); // launched by Esc
}

TEST_F(KeysOverScreens, OnThePlanetScreenOnlyEscAndAClickLaunch)
{
    struct Case {
        const char* what;
        std::function<void(KeysOverScreens&, frmPlanet&)> act;
        bool launches;
    };
    const Case cases[] = {
        {"Space tapped", [](KeysOverScreens& t, frmPlanet&) { t.tap(Qt::Key_Space); }, false},
        {"Enter tapped", [](KeysOverScreens& t, frmPlanet&) { t.tap(Qt::Key_Return); }, false},
        {"Esc", [](KeysOverScreens& t, frmPlanet&) { t.tap(Qt::Key_Escape); }, true},
        {"a click on the launch button",
         [](KeysOverScreens& t, frmPlanet& planet) { t.click(*planet.cmdLaunch()); }, true},
    };
    for (const Case& c : cases) {
        int result = -1;
        bool open = false;
        whenModalOpens([&](QDialog& dialog) {
            auto* planet = qobject_cast<frmPlanet*>(&dialog);
            ASSERT_NE(planet, nullptr);
            QObject::connect(planet, &QDialog::finished, [&](int r) { result = r; });
            c.act(*this, *planet);
            open = planet->isVisible();
        });
        LandOnPlanet(*g, 0);
        EXPECT_EQ(!open, c.launches) << c.what;
        EXPECT_EQ(result == QDialog::Accepted, c.launches) << c.what;
    }
}

// ---- The jump gate screen --------------------------------------------------

// The flown ship sits on gate 0 with its landing system on, on a lidar tick:
// the tick's step of the gates opens the jump gate screen.
void FlyOntoAGate(Game& g)
{
    SystemMarker& gate = g.SystemMarkers[0];
    gate.Frame = 1;
    gate.PosY = gate.PosX = (g.ViewSize - 100) / 2.0;
    g.TickPhase = LidarPhase;
    g.flown().IlsOn = 1;
    UpdateJumpGates(g);
}

// The home system's centre planet is the current station, Rigel's 4,000
// away ($2.08); the others far off.
void PlaceTheSystems(Game& g)
{
    const double corners[4][2] = {{150, 100}, {150, 4150}, {-20000, 150}, {150, -20000}};
    const std::int32_t centres[4] = {0, 11, 21, 31};
    for (int k = 0; k < 4; ++k) {
        Planet& p = g.Planets[centres[k]];
        p.Active = 1;
        p.PosY = corners[k][0];
        p.PosX = corners[k][1];
    }
    g.Cash = Currency(4000);
}

TEST_F(KeysOverScreens, OnTheJumpScreenOnlyEscAndAClickAct)
{
    struct Case {
        const char* what;
        std::function<void(KeysOverScreens&, frmJump&)> act;
        bool closes;
        bool jumps;
    };
    const Case cases[] = {
        {"Space tapped", [](KeysOverScreens& t, frmJump&) { t.tap(Qt::Key_Space); }, false, false},
        {"Enter tapped", [](KeysOverScreens& t, frmJump&) { t.tap(Qt::Key_Return); }, false, false},
        {"Esc", [](KeysOverScreens& t, frmJump&) { t.tap(Qt::Key_Escape); }, true, false},
        {"a click on Cancel", [](KeysOverScreens& t, frmJump& jump) { t.click(*jump.cmdCancel()); }, true, false},
        {"a click on Rigel's gate", [](KeysOverScreens& t, frmJump& jump) { t.click(*jump.cmdJumpGate(1)); }, true,
         true},
    };
    for (const Case& c : cases) {
        PlaceTheSystems(*g);
        bool open = false;
        whenModalOpens([&](QDialog& dialog) {
            const QPointer<frmJump> jump = qobject_cast<frmJump*>(&dialog);
            ASSERT_NE(jump, nullptr);
            c.act(*this, *jump);
            open = jump && jump->isVisible();
        });
        FlyOntoAGate(*g);
        EXPECT_EQ(!open, c.closes) << c.what;
        EXPECT_EQ(g->Cash < Currency(4000), c.jumps) << c.what;
        EXPECT_EQ(g->Planets[11].PosX == 0.0, c.jumps) << c.what;
        ASSERT_TRUE(waitUntil([&] { return hasKeyboard(host->loaded(ScreenId::Cockpit)); }));
    }
}

// What the tick opens by itself while the player may be firing: a fresh
// Space or Enter (the fire keys) presses nothing on it, Esc does. The pause
// screen, which the player opens, keeps both on RESUME.
TEST_F(KeysOverScreens, AFreshFireKeyPressesNothingOnWhatTheTickOpens)
{
    struct Case {
        const char* screen;
        std::function<void(Game&)> open;
        bool fireKeysPress;
    };
    const Case cases[] = {
        {"planet screen (a landing)", [](Game& game) { LandOnPlanet(game, 0); }, false},
        {"jump gate", FlyOntoAGate, false},
        {"\"You have been eliminated.\"",
         [](Game& game) {
             game.Ships[1].Heading = 0; // no ship left to take over
             game.ExplosionCounter = 27;
             UpdateShipHeading(game);
         },
         false},
        {"pause screen (the player's)", ShowPauseDialog, true},
    };
    for (const Case& c : cases) {
        for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
            g->flown().Heading = 1;
            host->show(ScreenId::Cockpit); // again, after the end of the game
            ASSERT_TRUE(waitUntil([&] { return hasKeyboard(host->loaded(ScreenId::Cockpit)); }));
            bool openAfterTheKey = false;
            bool openAfterEsc = true;
            whenModalOpens([&](QDialog& opened) {
                // A screen a key closes may be gone once the key is handled.
                const QPointer<QDialog> screen(&opened);
                tap(key);
                openAfterTheKey = screen && screen->isVisible();
                if (openAfterTheKey) {
                    tap(Qt::Key_Escape);
                    openAfterEsc = screen && screen->isVisible();
                }
            });
            c.open(*g);
            g->GamePaused = False16;
            EXPECT_EQ(!openAfterTheKey, c.fireKeysPress) << c.screen << ", key " << key;
            if (openAfterTheKey) {
                EXPECT_FALSE(openAfterEsc) << c.screen << ": Esc";
            }
        }
    }
}

// ---- Every screen over the cockpit -----------------------------------------

TEST_F(KeysOverScreens, AKeyHeldInTheCockpitPressesNothingOnAScreenOverIt)
{
    struct Case {
        const char* screen;
        std::function<void(Game&)> open;
    };
    const Case cases[] = {
        {"planet screen", [](Game& game) { LandOnPlanet(game, 0); }},
        {"jump gate", [](Game& game) { game.ui().OpenScreen(ScreenId::JumpGate); }},
        {"ship-name prompt", [](Game& game) { AskShipName(game, 0, false); }},
        {"cargo list", OpenCargoList},
        {"ship stats", OpenShipStats},
        {"price index", OpenPriceIndex},
        {"news desk", OpenNewsDesk},
        {"pilot roster", OpenPilotList},
        {"fleet list", OpenShipList},
        {"route editor", [](Game& game) { game.ui().OpenScreen(ScreenId::RouteEditor); }},
        {"pause", ShowPauseDialog},
        {"save", OpenSaveDialog},
    };
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        for (const Case& c : cases) {
            bool openAfterTheKey = false;
            press(key);
            whenModalOpens([&](QDialog& screen) {
                repeatThenRelease(key);
                openAfterTheKey = screen.isVisible();
            });
            c.open(*g);
            EXPECT_TRUE(openAfterTheKey) << c.screen << ", key " << key;
            g->GamePaused = False16;
            ASSERT_TRUE(waitUntil([&] { return hasKeyboard(host->loaded(ScreenId::Cockpit)); }));
        }
    }
}

TEST_F(KeysOverScreens, EscHeldOpensThePauseScreenAndLeavesItOpen)
{
    bool openAfterTheKey = false;
    whenModalOpens([&](QDialog& pause) {
        repeatThenRelease(Qt::Key_Escape);
        openAfterTheKey = pause.isVisible();
    });
    // Should a repeat reach the cockpit and open the screen again, this
    // closes it.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    watchdog.start(3000);
    press(Qt::Key_Escape); // the cockpit's Esc: the pause screen, until it closes
    EXPECT_TRUE(openAfterTheKey);
}

TEST_F(KeysOverScreens, AKeyHeldInTheCockpitPressesNothingOnTheNavigationMap)
{
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        press(key);
        OpenNavScreen(*g);
        QWidget* nav = host->loaded(ScreenId::Nav);
        ASSERT_NE(nav, nullptr);
        ASSERT_TRUE(waitUntil([&] { return hasKeyboard(nav); }));
        repeatThenRelease(key);
        EXPECT_TRUE(nav->isVisible()) << "key " << key;
        host->hide(ScreenId::Nav);
        host->show(ScreenId::Cockpit);
        ASSERT_TRUE(waitUntil([&] { return hasKeyboard(host->loaded(ScreenId::Cockpit)); }));
    }
}

TEST_F(KeysOverScreens, AKeyPressedOnAScreenStillWorksThere)
{
    QString typed;
    whenModalOpens([&](QDialog& prompt) {
        auto* name = prompt.findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        type(QStringLiteral("Kite")); // replaces the selected name
        typed = name->text();
        tap(Qt::Key_Return); // the prompt's OK
    });
    const QString answer = AskShipName(*g, 0, false);
    EXPECT_EQ(typed, QStringLiteral("Kite"));
    EXPECT_EQ(answer, QStringLiteral("Kite"));
}

// ---- The keyboard after a dialog -------------------------------------------

TEST_F(KeysOverScreens, AClosedDialogGivesTheKeyboardBackToTheScreenUnderIt)
{
    struct Case {
        const char* dialog;
        std::function<void(Game&)> open;
    };
    const Case cases[] = {
        {"the name prompt of a bought ship", [](Game& game) { AskShipName(game, 0, true); }},
        {"a message box", [](Game& game) { game.ui().MessageBox(QStringLiteral("Sold!"), MsgButtons::Ok); }},
    };
    for (const Case& c : cases) {
        int result = -1;
        bool planetHadTheKeyboard = false;
        whenModalOpens([&](QDialog& planet) {
            QObject::connect(&planet, &QDialog::finished, [&](int r) { result = r; });
            // A dialog over the planet screen, closed with Enter (its OK).
            whenModalOpens([&](QDialog& dialog) {
                EXPECT_NE(&dialog, &planet);
                tap(Qt::Key_Return);
            });
            c.open(*g);
            planetHadTheKeyboard = waitUntil([&] { return hasKeyboard(&planet); });
            tap(Qt::Key_Escape); // reaches the planet screen: launch
        });
        LandOnPlanet(*g, 0);
        EXPECT_TRUE(planetHadTheKeyboard) << c.dialog;
        EXPECT_EQ(result, QDialog::Accepted) << c.dialog;
    }
}

// The navigation map had the keyboard over the cockpit when the tick opened
// a screen: the map has it again when that screen closes.
TEST_F(KeysOverScreens, AScreenTheTickOpenedGivesTheKeyboardBackToTheMap)
{
    struct Case {
        const char* screen;
        std::function<void(Game&)> open;
    };
    const Case cases[] = {
        {"jump gate", FlyOntoAGate},
        {"planet screen", [](Game& game) { LandOnPlanet(game, 0); }},
    };
    for (const Case& c : cases) {
        PlaceTheSystems(*g);
        OpenNavScreen(*g);
        QWidget* nav = host->loaded(ScreenId::Nav);
        ASSERT_NE(nav, nullptr);
        ASSERT_TRUE(waitUntil([&] { return hasKeyboard(nav); }));
        whenModalOpens([&](QDialog&) { tap(Qt::Key_Escape); });
        c.open(*g);
        EXPECT_TRUE(waitUntil([&] { return hasKeyboard(nav); })) << c.screen;
        EXPECT_EQ(QApplication::activeWindow(), nav) << c.screen;
        host->hide(ScreenId::Nav);
        host->show(ScreenId::Cockpit);
        ASSERT_TRUE(waitUntil([&] { return hasKeyboard(host->loaded(ScreenId::Cockpit)); }));
    }
}

TEST_F(KeysOverScreens, AClosedScreenGivesTheKeyboardBackToTheCockpit)
{
    whenModalOpens([&](QDialog&) { tap(Qt::Key_Return); });
    OpenShipStats(*g);
    EXPECT_TRUE(waitUntil([&] { return hasKeyboard(host->loaded(ScreenId::Cockpit)); }));
    EXPECT_EQ(QApplication::activeWindow(), host->loaded(ScreenId::Cockpit));
}

} // namespace
} // namespace kestrov
