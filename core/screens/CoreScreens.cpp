// The game core's screens in the screen table: the shell (splash, menu,
// options, new game, about, help), the saved-game dialogs, the pause dialog
// and the news desk.
#include "core/screens/ScreenTable.h"

#include "core/screens/HelpWindow.h"
#include "core/screens/frmAbout.h"
#include "core/screens/frmClient.h"
#include "core/screens/frmConfig.h"
#include "core/screens/frmLoad.h"
#include "core/screens/frmMenu.h"
#include "core/screens/frmNewsDesk.h"
#include "core/screens/frmPauseGame.h"
#include "core/screens/frmSave.h"
#include "core/screens/frmStart.h"

namespace kestrov {

namespace {

// ShowScreen(Pause), the minimise button: modeless and minimised, as the
// dialog was designed; OpenScreen(Pause) shows it modal in the normal state.
void ShowPauseMinimised(QWidget& dialog)
{
    dialog.setWindowModality(Qt::NonModal);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
    dialog.show();
}

} // namespace

void RegisterCoreScreens(ScreenTable& table)
{
    using enum ScreenLifetime;
    using enum ScreenModality;
    table.add({.id = ScreenId::Splash, .helpName = "Loading screen",
               .kind = WindowKind::FullScreen, .lifetime = KeptUntilUnloaded,
               .modality = Modeless, .make = Make<frmStart>, .sync = Call(&frmStart::refresh),
               .show = Call(&frmStart::showSplash)});
    // The menu stays loaded; it is hidden while a game runs.
    table.add({.id = ScreenId::Menu, .helpName = "Main menu",
               .kind = WindowKind::FullScreen, .lifetime = KeptUntilUnloaded,
               .modality = Modeless, .make = Make<frmMenu>});
    // The options dialog is never unloaded: it keeps its settings.
    table.add({.id = ScreenId::Config, .helpName = "Options", .lifetime = KeptUntilUnloaded, .make = Make<frmConfig>});
    table.add({.id = ScreenId::Client, .helpName = "Start New Game",
               .lifetime = KeptUntilUnloaded, .make = Make<frmClient>});
    table.add({.id = ScreenId::About, .helpName = "About", .closeBox = false, .make = Make<frmAbout>});
    table.add({.id = ScreenId::Help, .helpName = "Help", .kind = WindowKind::Window, .lifetime = KeptUntilUnloaded,
               .modality = Modeless, .make = [](const ScreenContext&) { return new HelpWindow; }});
    table.add({.id = ScreenId::Load, .helpName = "Load Game",
               .make = [](const ScreenContext& c) { return new frmLoad(c.g, c.owner); }});
    table.add({.id = ScreenId::Save, .helpName = "Save Game",
               .make = [](const ScreenContext& c) { return new frmSave(c.g, c.owner); }});
    table.add({.id = ScreenId::Pause, .helpName = "Pause screen",
               .kind = WindowKind::MinimisableDialog, .lifetime = KeptUntilUnloaded,
               .make = Make<frmPauseGame>, .show = ShowPauseMinimised});
    table.add({.id = ScreenId::NewsDesk, .helpName = "News log",
               .make = [](const ScreenContext& c) { return new frmNewsDesk(c.g, c.owner); }});
}

} // namespace kestrov
