#include "core/screens/App.h"

#include "core/CockpitLayout.h"
#include "core/ErrorBoundary.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/PlayerNames.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/Startup.h"
#include "core/screens/GameApplication.h"
#include "core/screens/GameDriver.h"
#include "core/screens/HelpWindow.h"
#include "core/screens/QtGameUi.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/frmClient.h"
#include "core/screens/frmMenu.h"
#include "core/screens/frmStart.h"
#include "platform/SdlJoystick.h"
#include "platform/SdlWaveMixer.h"
#include "platform/UserName.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace kestrov {

App::App(std::unique_ptr<WaveMixer> mixer)
    : mixer_(mixer ? std::move(mixer) : std::make_unique<SdlWaveMixer>()),
      joystick_(std::make_unique<SdlJoystick>()),
      game_(std::make_unique<Game>()),
      terminate_([] {
          std::fflush(nullptr);
          std::_Exit(0);
      })
{
    screens_ = std::make_unique<ScreenHost>(*game_, *this, MakeScreenTable());
    driver_ = std::make_unique<GameDriver>(*game_, *screens_);
    ui_ = std::make_unique<QtGameUi>(*screens_, *this);
    game_->setUi(ui_.get());
    game_->Mixer = mixer_.get();
    game_->Joystick = joystick_.get();
    // A screen's handler that throws ends the running game with a message.
    if (auto* application = dynamic_cast<GameApplication*>(QCoreApplication::instance())) {
        application->setErrorHandler([this](const char* where, const std::exception* error) {
            EndGameAfterError(game(), where, error);
        });
    }
}

App::~App()
{
    if (auto* application = dynamic_cast<GameApplication*>(QCoreApplication::instance()))
        application->setErrorHandler(nullptr);
    screens_.reset();
    driver_.reset();
    game_->setUi(nullptr);
    CloseSound(*game_);
    game_->Mixer = nullptr;
    game_->Joystick = nullptr;
}

// ---- Start-up ------------------------------------------------------------------------

void App::Main()
{
    Game& g = game();
    // The display check; a refused display ends the program.
    if (!CheckColorDepth(g)) {
        quitGame();
        return;
    }
    // The program folder and the help file, then the leftovers of a save
    // killed in the middle in it.
    InitAppPath(g, QCoreApplication::applicationDirPath());
    RemoveKilledSaveLeftovers(g);
    // The splash, title centred and painted; loading it loads the menu,
    // which shows the next tip.
    screens().show(ScreenId::Splash);
    QCoreApplication::processEvents();
    // Sound, then the options of the settings file.
    InitSound(g);
    LoadOptions(g);
    // The cockpit layout: the largest viewport the screen allows.
    LayoutCockpit(g);
    // Solid presentation, the options dialog's design value.
    g.DrawSolid = True16;
    // The menu; the splash goes. The cockpit stays hidden until a game starts.
    screens().show(ScreenId::Menu);
    screens().loaded(ScreenId::Menu)->repaint();
    screens().unload(ScreenId::Splash);
}

// ---- Shell ---------------------------------------------------------------------------

void App::newGame()
{
    // Touching the callsign box loads the screen with the last callsign; an
    // empty box gets the user's login name.
    frmClient& screen = screens().get<frmClient>(ScreenId::Client);
    if (screen.txtPlayer()->text().isEmpty())
        screen.txtPlayer()->setText(Trim(KeptName(LoggedOnUserName())));
    screens().open(ScreenId::Client);
    screens().unload(ScreenId::Client);
}

void App::startGame()
{
    // StartGame sets up the world, shows the cockpit and starts the ticks.
    driver().startGame();
}

void App::openLoadDialog()
{
    // The dialog only chooses the game; once it has closed, the menu starts
    // it with the load request set.
    if (screens().open(ScreenId::Load) == QDialog::Accepted)
        startGame();
}

void App::showMenu()
{
    frmMenu& m = screens().get<frmMenu>(ScreenId::Menu);
    ShowNextTip(game());
    m.refresh();
    screens().show(ScreenId::Menu);
}

void App::quitGame()
{
    Game& g = game();
    // The options (only once they have been read: a display refused at
    // start-up writes nothing).
    SaveOptions(g);
    // The new-game screen, then one yield.
    screens().unload(ScreenId::Client);
    QCoreApplication::processEvents();
    // Sound off, and the end at once.
    ShutDownSound(g);
    terminate_();
}

void App::openHelp()
{
    // Opened from a modal screen, the help window belongs to it, so that it
    // can be read while that screen is up.
    QWidget* owner = QApplication::activeModalWidget();
    const QWidget* caller = owner ? owner : QApplication::activeWindow();
    HelpWindow& window = screens().get<HelpWindow>(ScreenId::Help);
    if (window.parentWidget() != owner) {
        window.hide();
        window.setParent(owner, ScreenHost::windowFlags(WindowKind::Window, false));
    }
    window.open(game().HelpFile, caller);
}

} // namespace kestrov
