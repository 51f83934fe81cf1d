/*
 * Remembers, for each key, the window its last fresh press reached, and filters every key event
 * the application gets against that record. A fresh press records its window and passes. A repeat
 * or release that reaches another window, or belongs to a key whose press was never seen, is
 * dropped. Such a repeat's shortcut check is accepted and swallowed, so no shortcut fires. A real
 * release records its time stamp, so a press with that same stamp still counts as a repeat.
 */
#include "core/screens/HeldKeyGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kestrov {

HeldKeyGuard::HeldKeyGuard(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

HeldKeyGuard::~HeldKeyGuard()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

std::uint64_t HeldKeyGuard::keyOf(const QKeyEvent& key)
{
    // Shift turns "1" into "!" but leaves the physical key as it is.
    if (key.nativeScanCode() != 0)
        return key.nativeScanCode();
    // Without a scan code, the Qt key code goes in the low 32 bits with bit 32 set, so it cannot
    // match a 32-bit scan code.
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(key.key());
}

bool HeldKeyGuard::pressedElsewhere(const QKeyEvent& key, const QWindow* window) const
{
    const auto found = presses_.find(keyOf(key));
    // An unknown key, or one whose window has been destroyed (the QPointer is then null), counts
    // as pressed elsewhere.
    return found == presses_.end() || found->second.window.data() != window;
}

bool HeldKeyGuard::isRepeat(const QKeyEvent& press) const
{
    if (press.isAutoRepeat())
        return true;
    const auto found = presses_.find(keyOf(press));
    // A stamp of 0 means no release yet. Only the first press after a release can match its stamp,
    // because a repeat sets down again.
    return found != presses_.end() && !found->second.down && found->second.releasedAt != 0
        && found->second.releasedAt == press.timestamp();
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (type == QEvent::ShortcutOverride) {
        // A repeat of a key pressed in another window triggers no shortcut here.
        const QWindow* window = nullptr;
        if (watched->isWindowType())
            window = static_cast<QWindow*>(watched);
        else if (watched->isWidgetType())
            window = static_cast<QWidget*>(watched)->window()->windowHandle();
        // Fresh presses, keys pressed in this window and events with no window fall through to the
        // normal shortcut checks.
        if (!window || !isRepeat(*key) || !pressedElsewhere(*key, window))
            return false;
        key->accept(); // overridden: no shortcut; the press itself is dropped below
        return true;
    }

    // Presses and releases as the window system delivers them: to a window.
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    if (type == QEvent::KeyPress) {
        if (!isRepeat(*key)) {
            // Replaces any earlier record, which resets down and releasedAt, so the key now
            // belongs to this window.
            presses_[keyOf(*key)] = Press{window};
            return false;
        }
        // A repeat keeps the key's window and only marks the key down again, whether or not it is
        // dropped.
        const bool drop = pressedElsewhere(*key, window);
        if (auto found = presses_.find(keyOf(*key)); found != presses_.end())
            found->second.down = true;
        return drop;
    }
    const bool drop = pressedElsewhere(*key, window);
    // Releases marked as auto-repeat leave the record alone, so only a real release sets the stamp
    // that a later press is compared with.
    if (!key->isAutoRepeat()) {
        if (auto found = presses_.find(keyOf(*key)); found != presses_.end()) {
            found->second.down = false;
            found->second.releasedAt = key->timestamp();
        }
    }
    return drop;
}

} // namespace kestrov
