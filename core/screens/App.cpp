#include "core/screens/App.h"

#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/Startup.h"
#include "core/screens/GameDriver.h"
#include "core/screens/HelpWindow.h"
#include "core/screens/QtGameUi.h"
#include "core/screens/frmClient.h"
#include "core/screens/frmMain.h"
#include "core/screens/frmConfig.h"
#include "core/screens/frmLoad.h"
#include "core/screens/frmMenu.h"
#include "core/screens/frmNewsDesk.h"
#include "core/screens/frmPauseGame.h"
#include "core/screens/frmSave.h"
#include "core/screens/frmStart.h"
#include "flight/screens/frmGetName.h"
#include "flight/screens/frmJump.h"
#include "planets/screens/frmPlanet.h"
#include "planets/screens/frmPlanetTrade.h"
#include "planets/screens/frmQuanity.h"
#include "planets/screens/frmEngines.h"
#include "planets/screens/frmFuelStation.h"
#include "planets/screens/frmHullUpgrades.h"
#include "planets/screens/frmWeaponShop.h"
#include "planets/screens/frmWeaponsMenu.h"
#include "platform/SdlWaveMixer.h"
#include "platform/UserName.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace kestrov {


App::App(std::unique_ptr<WaveMixer> mixer)
    : mixer_(mixer ? std::move(mixer) : std::make_unique<SdlWaveMixer>()),
      game_(std::make_unique<Game>()),
      ui_(std::make_unique<QtGameUi>(*this)),
      terminate_([] {
          std::fflush(nullptr);
          std::_Exit(0);
      })
{
    game_->setUi(ui_.get());
    game_->Mixer = mixer_.get();
    driver_ = std::make_unique<GameDriver>(*game_);
}

App::~App()
{
    delete planetTrade_;
    delete help_;
    delete pause_;
    delete client_;
    delete config_;
    delete start_;
    delete menu_;
    driver_.reset();
    game_->setUi(nullptr);
    CloseSound(*game_);
    game_->Mixer = nullptr;
}

// ---- Start-up ------------------------------------------------------------------------

void App::Main()
{
    Game& g = game();
    // 1. The display check; a refused display ends the program.
    if (!CheckColorDepth(g)) {
        quitGame();
        return;
    }
    // 2. The program folder and the help file.
    InitAppPath(g, QCoreApplication::applicationDirPath());
    // 3. The splash; loading it loads the menu, which shows the next tip.
    frmStart& splash = start();
    // 4. Title centred, splash painted.
    splash.showSplash();
    QCoreApplication::processEvents();
    // 5. Sound; 6. the options of the settings file.
    InitSound(g);
    LoadOptions(g);
    // 7. The cockpit layout: the largest viewport the screen allows.
    LayoutCockpit(g);
    // 8. Solid presentation, the options dialog's design value.
    g.DrawSolid = True16;
    // 9. The menu.
    showMaximised(menu());
    menu().repaint();
    // 10. The splash goes.
    unloadStart();
    // 11. The cockpit stays hidden until a game starts.
}

// ---- Screens ------------------------------------------------------------------------------

frmStart& App::start()
{
    if (!start_)
        start_ = new frmStart(*this);
    return *start_;
}

void App::unloadStart()
{
    if (!start_)
        return;
    start_->hide();
    start_->deleteLater();
    start_ = nullptr;
}

frmMenu& App::menu()
{
    if (!menu_)
        menu_ = new frmMenu(*this);
    return *menu_;
}

frmConfig& App::config()
{
    if (!config_)
        config_ = new frmConfig(*this);
    return *config_;
}

frmClient& App::client()
{
    if (!client_)
        client_ = new frmClient(*this);
    return *client_;
}

void App::unloadClient()
{
    if (!client_)
        return;
    client_->hide();
    client_->deleteLater();
    client_ = nullptr;
}

frmPauseGame& App::pause()
{
    if (!pause_)
        pause_ = new frmPauseGame(*this);
    return *pause_;
}

void App::unloadPause()
{
    if (!pause_)
        return;
    pause_->hide();
    pause_->deleteLater();
    pause_ = nullptr;
}

HelpWindow& App::help()
{
    if (!help_)
        help_ = new HelpWindow;
    return *help_;
}

int App::showModal(QDialog& dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec();
}

void App::showMaximised(QWidget& window)
{
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showMaximized();
}

// ---- Entry points ----------------------------------------------------------------------------

void App::newGame()
{
    // Touching the callsign box loads the screen with the last callsign; an
    // empty box gets the user's login name.
    frmClient& screen = client();
    if (screen.txtPlayer()->text().isEmpty())
        screen.txtPlayer()->setText(Trim(LoggedOnUserName()).left(NameMaxLength));
    showModal(screen);
    unloadClient();
}

void App::startGameFromMenu()
{
    // StartGame sets up the world, shows the cockpit and starts the ticks.
    driver().startGame();
}

void App::openLoadDialog()
{
    // The dialog only chooses the game; once it has closed, the menu starts
    // it with the load request set.
    bool chosen = false;
    {
        frmLoad dialog(game());
        showModal(dialog);
        chosen = dialog.gameChosen();
    }
    if (chosen)
        startGameFromMenu();
}

void App::showMenu()
{
    frmMenu& m = menu();
    ShowNextTip(game());
    m.refresh();
    showMaximised(m);
    m.raise();
    m.activateWindow();
}

void App::quitGame()
{
    Game& g = game();
    // 1. The options (only once they have been read: a display refused at
    //    start-up writes nothing).
    SaveOptions(g);
    // 2. The screens.
    unloadClient();
    // 3. One yield.
    QCoreApplication::processEvents();
    // 4. Sound off.
    ShutDownSound(g);
    // 5. The end, at once.
    terminate_();
}

void App::openHelp()
{
    // Opened from a modal screen, the help window belongs to it, so that it
    // can be read while that screen is up.
    QWidget* owner = QApplication::activeModalWidget();
    HelpWindow& window = help();
    if (window.parentWidget() != owner)
        window.setParent(owner, Qt::Window);
    window.open(game().HelpFile);
}

void App::openScreen(ScreenId screen)
{
    switch (screen) {
    case ScreenId::GetName: {
        frmGetName prompt(game(), driver().cockpitLoaded() ? &driver().cockpit() : nullptr);
        showModal(prompt);
        break;
    }
    case ScreenId::NewsDesk: {
        frmNewsDesk desk(game(), driver().cockpitLoaded() ? &driver().cockpit() : nullptr);
        showModal(desk);
        break;
    }
    case ScreenId::Pause: {
        // Esc and the menu button: modal, in the normal window state.
        frmPauseGame& dialog = pause();
        dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
        showModal(dialog);
        break;
    }
    case ScreenId::Save: {
        frmSave dialog(game(), QApplication::activeModalWidget());
        showModal(dialog);
        break;
    }
    case ScreenId::Planet: {
        // Shown from inside the tick: the landing waits until the launch.
        frmPlanet planet(game());
        showModal(planet);
        break;
    }
    case ScreenId::JumpGate: {
        // Shown from inside the tick: the tick waits until it closes.
        frmJump screen(game());
        showModal(screen);
        break;
    }
    case ScreenId::PlanetTrade:
        // Loaded at the first visit of a landing, hidden by its close button
        // and unloaded by the launch, so a second visit finds it unchanged.
        if (!planetTrade_)
            planetTrade_ = new frmPlanetTrade(game());
        planetTrade_->syncFromState();
        showModal(*planetTrade_);
        break;
    case ScreenId::Quanity: {
        frmQuanity dialog(game());
        showModal(dialog);
        break;
    }
    case ScreenId::EngineStore: {
        frmEngines store(game(), QApplication::activeModalWidget());
        showModal(store);
        break;
    }
    case ScreenId::WeaponShop: {
        frmWeaponShop store(game(), QApplication::activeModalWidget());
        showModal(store);
        break;
    }
    case ScreenId::FuelStation: {
        frmFuelStation store(game(), QApplication::activeModalWidget());
        showModal(store);
        break;
    }
    case ScreenId::FuelTankUpgrade: {
        frmRepairAddFuel store(game(), QApplication::activeModalWidget());
        showModal(store);
        break;
    }
    case ScreenId::CargoUpgrade: {
        frmRepairAddCargo store(game(), QApplication::activeModalWidget());
        showModal(store);
        break;
    }
    case ScreenId::InformationCenter: {
        frmWeaponsMenu store(game(), QApplication::activeModalWidget());
        showModal(store);
        break;
    }
    default:
        // Each screen's issue adds its case here.
        break;
    }
}

void App::showScreen(ScreenId screen)
{
    switch (screen) {
    case ScreenId::Splash:
        start().showSplash();
        break;
    case ScreenId::Menu:
        showMaximised(menu());
        break;
    case ScreenId::Cockpit:
        driver().showCockpit();
        break;
    case ScreenId::Pause: {
        // The minimise button: modeless, in the state the dialog has
        // (minimised as designed).
        frmPauseGame& dialog = pause();
        dialog.setWindowModality(Qt::NonModal);
        dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
        dialog.show();
        break;
    }
    default:
        break;
    }
}

void App::hideScreen(ScreenId screen)
{
    switch (screen) {
    case ScreenId::Splash:
        if (start_)
            start_->hide();
        break;
    case ScreenId::Menu:
        if (menu_)
            menu_->hide();
        break;
    case ScreenId::Cockpit:
        driver().hideCockpit();
        break;
    default:
        break;
    }
}

void App::unloadScreen(ScreenId screen)
{
    switch (screen) {
    case ScreenId::Splash:
        unloadStart();
        break;
    case ScreenId::Client:
        unloadClient();
        break;
    case ScreenId::Pause:
        unloadPause();
        break;
    case ScreenId::PlanetTrade:
        if (planetTrade_) {
            planetTrade_->hide();
            planetTrade_->deleteLater();
            planetTrade_ = nullptr;
        }
        break;
    case ScreenId::Cockpit:
        driver().unloadCockpit();
        break;
    default:
        break;
    }
}

void App::refreshScreen(ScreenId screen)
{
    switch (screen) {
    case ScreenId::Splash:
        if (start_)
            start_->refresh();
        break;
    case ScreenId::Cockpit:
        driver().refreshCockpit();
        break;
    default:
        break;
    }
}

} // namespace kestrov
