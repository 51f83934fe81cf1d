#pragma once
// Makes, opens, shows, hides and unloads the program's screens from the
// screen table (core/screens/ScreenTable.h) and keeps the loaded ones.
//
//  - A screen kept until unloaded is made on first use and lives until
//    unload(); one made per opening lives while it is open.
//  - open() of a modal screen returns when it has closed (in the normal
//    window state, application modal); of a modeless one, once it is shown.
//  - An unload asked for while a tick is in progress hides the screen at once
//    and destroys it after the tick (finishPendingUnloads): the rest of the
//    tick may still reach it.
//  - A ScreenId with no row yet is left alone (nothing opens).
//  - The border of every screen comes from its row's kind and close box
//    alone, set here when the screen is made (ApplyScreenFrame); no screen
//    names window flags of its own. Only the pause dialog has a minimise
//    box, no dialog a maximise box. A modal screen without a parent is kept
//    above the window it opens over (its transient parent).
//  - Any screen but the cockpit, opened or shown, takes the keyboard from
//    the cockpit: the keys held there are released first (ReleaseHeldKeys).
//    While the host lives, a key held down in one window never acts in
//    another (HeldKeyGuard): a screen that opens under a held key is not
//    pressed by its repeats or its release.
//  - A screen whose row says ScreenKeys::EscAndClickOnly has no button that
//    takes the keyboard or is the default (KeepButtonsOffTheKeyboard).
//  - When a modal screen has closed, the window that had the keyboard when
//    it opened (the navigation map, say, over the cockpit) is the active
//    window again and has the keyboard (giveKeyboardBack); when that window
//    has gone, the window the screen opened over.

#include "core/screens/ScreenTable.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

class QDialog;

namespace kestrov {

class HeldKeyGuard;

class ScreenHost {
public:
    ScreenHost(Game& g, Shell& shell, ScreenTable table);
    ~ScreenHost();
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    // GameUi::OpenScreen: the dialog's result (QDialog::Accepted ...) for a
    // modal screen, else 0.
    int open(ScreenId id);
    // GameUi::ShowScreen: shown without waiting, loaded on first use.
    void show(ScreenId id);
    // GameUi::HideScreen and UnloadScreen: a screen not loaded is left alone.
    void hide(ScreenId id);
    void unload(ScreenId id);
    // GameUi::RefreshScreen: a loaded screen mirrors its state record now.
    void refresh(ScreenId id);

    // The loaded screen, or nullptr.
    QWidget* loaded(ScreenId id) const;
    // The screen, made on first use (a screen kept until unloaded).
    QWidget& load(ScreenId id);
    template <class Screen>
    Screen& get(ScreenId id)
    {
        auto* screen = dynamic_cast<Screen*>(&load(id));
        if (!screen)
            throw std::logic_error("screen of another type");
        return *screen;
    }

    // Destroys the screens whose unload waited for the end of a tick.
    void finishPendingUnloads();

    // Shows a dialog application-modal; returns its result once it has closed.
    static int showModal(QDialog& dialog);
    // The window flags of a screen of this kind (dialog: a QDialog).
    static Qt::WindowFlags windowFlags(WindowKind kind, bool dialog, bool closeBox = true);
    // Gives the window the border of its kind.
    static void applyWindowKind(QWidget& window, WindowKind kind, bool closeBox = true);
    // Keeps a window without a parent above the owner's window.
    static void keepAbove(QWidget& window, const QWidget* owner);
    // A full-screen program window: borderless and as large as its screen.
    static void showMaximised(QWidget& window);
    // A dialog over the window has closed: the window (when still shown) is
    // the active window again, its focus widget (or itself) has the keyboard.
    // A window manager may otherwise leave the closed dialog active, and the
    // keys reach nobody.
    static void giveKeyboardBack(QWidget* window);

private:
    const ScreenRow& row(ScreenId id) const;
    ScreenContext context();
    void destroy(ScreenId id);
    // A screen other than the cockpit opens over it: the held keys go up.
    void coverCockpit(ScreenId id);

    Game& g_;
    Shell& shell_;
    ScreenTable table_;
    std::map<ScreenId, QPointer<QWidget>> loaded_;
    std::set<ScreenId> pendingUnload_;
    std::vector<ScreenId> loadOrder_;
    std::unique_ptr<HeldKeyGuard> keyGuard_;
};

// Gives a screen the frame its row names (kind and close box) and the keys
// it answers (ScreenKeys), as the host does when it makes the screen: the
// one place a screen's window flags come from. A screen made directly (a
// test) takes its frame here too, by its id in the program's screen table.
void ApplyScreenFrame(QWidget& screen, const ScreenRow& row);
void ApplyScreenFrame(QWidget& screen, ScreenId id);

// No button of the window takes the keyboard or is its default button, so
// Space and Enter press none; Esc still reaches the window's cancel, and a
// click presses a button. For what the game opens by itself in flight: the
// screens of ScreenKeys::EscAndClickOnly and GameUi::MessageInFlight.
void KeepButtonsOffTheKeyboard(QWidget& window);

} // namespace kestrov
