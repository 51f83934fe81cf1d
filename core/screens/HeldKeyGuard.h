#pragma once
// Keeps a key held down in one window from acting in another.
//
// Qt sends a held key's repeated presses and its release to whichever
// window has the keyboard when they come, not to the window its press
// reached; a focused button clicks on the release of Space, and a default
// button is pressed by Enter. A screen opened over the cockpit while fire
// (Space) is held, by the key itself or by the tick (a landing, a jump
// gate), would be pressed by that key; a dialog closed with Enter would
// hand the key's repeats to the window under it.
//
// So a key belongs to the window its press reached. While it is held, its
// repeats and its release act only there: in any other window they, and the
// shortcut checks of its repeats, are dropped. A key pressed anew belongs to
// the window it is pressed in. X11 repeats a held key as a release and a
// press with one time stamp; when the toolkit fails to mark such a pair as
// a repeat, the press still counts as one (a player never lets go and
// presses again within the same millisecond). Only what the window system
// delivers is looked at (events sent to a window, not those a program
// sends straight to a widget). The screen host installs one on the
// application for its lifetime.

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <map>

class QKeyEvent;

namespace kestrov {

class HeldKeyGuard final : public QObject {
public:
    // Installs itself on the application until destroyed.
    explicit HeldKeyGuard(QObject* parent = nullptr);
    ~HeldKeyGuard() override;
    HeldKeyGuard(const HeldKeyGuard&) = delete;
    HeldKeyGuard& operator=(const HeldKeyGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key's last press: the window it reached, and the time of its
    // release (0 while it is down).
    struct Press {
        QPointer<QWindow> window;
        bool down = true;
        quint64 releasedAt = 0;
    };

    // The key by its physical key where the window system names one.
    static std::uint64_t keyOf(const QKeyEvent& key);
    // The key's press reached another window (or none this guard saw).
    bool pressedElsewhere(const QKeyEvent& key, const QWindow* window) const;
    // A press that is a repeat: marked so, or the second half of a release
    // and press with one time stamp.
    bool isRepeat(const QKeyEvent& press) const;

    std::map<std::uint64_t, Press> presses_;
};

} // namespace kestrov
