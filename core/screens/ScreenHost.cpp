/*
 * Keeps the program's screens, made from a table of rows keyed by ScreenId; a row with no factory
 * or a second row for one id is refused. load makes a screen through its row's factory, frames it
 * with ApplyScreenFrame and records it in loaded_ and loadOrder_. open runs modal screens through
 * exec and show handles modeless ones. unload either destroys a screen at once or queues it in
 * pendingUnload_ until finishPendingUnloads. The free functions set window flags, a filter that
 * undoes minimising and buttons kept off the keyboard; the host applies them when it makes a
 * screen.
 */
#include "core/screens/ScreenHost.h"

#include "core/Game.h"
#include "core/screens/HeldKeyGuard.h"
#include "flight/CockpitKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace kestrov {

void ScreenTable::add(ScreenRow row)
{
    if (!row.make)
        throw std::logic_error("screen row without a factory");
    const ScreenId id = row.id;
    // emplace leaves the first row in place when the id is already taken; the false it returns
    // becomes an error instead of a silent drop.
    if (!rows_.emplace(id, std::move(row)).second)
        throw std::logic_error("two screen rows for one ScreenId");
}

const ScreenRow* ScreenTable::find(ScreenId id) const
{
    const auto found = rows_.find(id);
    return found == rows_.end() ? nullptr : &found->second;
}

ScreenTable MakeScreenTable()
{
    ScreenTable table;
    RegisterCoreScreens(table);
    RegisterFlightScreens(table);
    RegisterPlanetScreens(table);
    RegisterFleetScreens(table);
    return table;
}

ScreenHost::ScreenHost(Game& g, Shell& shell, ScreenTable table)
    : g_(g), shell_(shell), table_(std::move(table)), keyGuard_(std::make_unique<HeldKeyGuard>())
{
}

// Ids that were destroyed stay in loadOrder_, but loaded gives nullptr for them, and deleting
// nullptr does nothing.
ScreenHost::~ScreenHost()
{
    // The latest first: a screen may refer to one loaded before it.
    for (auto it = loadOrder_.rbegin(); it != loadOrder_.rend(); ++it)
        delete loaded(*it);
}

const ScreenRow& ScreenHost::row(ScreenId id) const
{
    const ScreenRow* found = table_.find(id);
    if (!found)
        throw std::logic_error("a screen without a row in the screen table");
    return *found;
}

ScreenContext ScreenHost::context()
{
    // A modal dialog that is already open must own the new screen, or the new one could appear
    // beneath it. Otherwise the owner is a visible cockpit, then whichever window is active.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) {
        QWidget* cockpit = loaded(ScreenId::Cockpit);
        if (cockpit && cockpit->isVisible())
            owner = cockpit;
        else
            owner = QApplication::activeWindow();
    }
    return ScreenContext{g_, *this, shell_, owner};
}

QWidget* ScreenHost::loaded(ScreenId id) const
{
    const auto found = loaded_.find(id);
    return found == loaded_.end() ? nullptr : found->second.data();
}

QWidget& ScreenHost::load(ScreenId id)
{
    // A screen that is already loaded is returned as it is; its factory runs only once until the
    // screen is destroyed.
    if (QWidget* screen = loaded(id))
        return *screen;
    const ScreenRow& r = row(id);
    QWidget* screen = r.make(context());
    ApplyScreenFrame(*screen, r);
    loaded_[id] = screen;
    // A screen loaded again after its unload was queued is no longer destroyed at the end of the
    // tick.
    pendingUnload_.erase(id);
    // Moving the id to the back keeps loadOrder_ in order of latest load, which the destructor
    // walks backwards.
    std::erase(loadOrder_, id);
    loadOrder_.push_back(id);
    return *screen;
}

void ScreenHost::coverCockpit(ScreenId id)
{
    // Releasing held keys for every other screen keeps a key held in the cockpit from staying down
    // while another window has the keyboard.
    if (id != ScreenId::Cockpit)
        ReleaseHeldKeys(g_);
}

int ScreenHost::open(ScreenId id)
{
    const ScreenRow* r = table_.find(id);
    // An id without a row opens nothing and returns 0, as a modeless screen does.
    if (!r)
        return 0;
    // The keyboard goes back where it is now when the screen closes.
    const QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
    coverCockpit(id);
    if (r->modality == ScreenModality::Modeless) {
        show(id);
        return 0;
    }
    // Decided before load: only a screen that this call makes is deleted after it closes; one that
    // was already loaded stays.
    const bool perOpening = r->lifetime == ScreenLifetime::PerOpening && !loaded(id);
    QWidget& screen = load(id);
    auto* dialog = dynamic_cast<QDialog*>(&screen);
    if (!dialog)
        throw std::logic_error("a modal screen that is not a dialog");
    if (r->sync)
        r->sync(screen);
    // A dialog left minimised would block the application while out of sight, so the minimised bit
    // is cleared before it is shown.
    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    // Read before exec, while this dialog is not yet the active modal widget, so it names the
    // window the dialog stands over.
    const QPointer<QWidget> under = context().owner;
    keepAbove(*dialog, under);
    const int result = showModal(*dialog);
    if (perOpening) {
        QPointer<QWidget> guard(&screen);
        loaded_.erase(id);
        delete guard.data(); // its owner may have gone meanwhile, and it with it
        if (r->unloaded)
            r->unloaded(g_);
    }
    // Falls back to the window under the dialog when the one that had the keyboard is gone or
    // hidden; giveKeyboardBack ignores a null window.
    giveKeyboardBack(hadKeyboard && hadKeyboard->isVisible() ? hadKeyboard : under);
    return result;
}

void ScreenHost::show(ScreenId id)
{
    const ScreenRow* r = table_.find(id);
    if (!r)
        return;
    coverCockpit(id);
    QWidget& screen = load(id);
    if (r->sync)
        r->sync(screen);
    // A row's own show function replaces both built-in ways of showing.
    if (r->show) {
        r->show(screen);
    } else if (r->kind == WindowKind::FullScreen) {
        showMaximised(screen);
        screen.raise();
        screen.activateWindow();
    } else {
        keepAbove(screen, context().owner);
        screen.show();
        screen.raise();
    }
}

void ScreenHost::hide(ScreenId id)
{
    if (QWidget* screen = loaded(id))
        screen->hide();
}

void ScreenHost::unload(ScreenId id)
{
    QWidget* screen = loaded(id);
    if (!screen)
        return;
    // The screen disappears at once, even when its destruction waits for the end of the tick.
    screen->hide();
    if (g_.Clock.TickInProgress)
        pendingUnload_.insert(id); // the rest of the tick may still reach it
    else
        destroy(id);
}

void ScreenHost::refresh(ScreenId id)
{
    const ScreenRow* r = table_.find(id);
    QWidget* screen = loaded(id);
    // A screen queued for unloading is skipped; only a loaded screen whose row has a sync function
    // is brought up to date.
    if (r && r->sync && screen && !pendingUnload_.count(id))
        r->sync(*screen);
}

void ScreenHost::finishPendingUnloads()
{
    // Moving the set out first lets destroy erase ids from pendingUnload_ without disturbing the
    // loop; clear then gives the moved-from set a known empty state.
    const std::set<ScreenId> pending = std::move(pendingUnload_);
    pendingUnload_.clear();
    for (ScreenId id : pending)
        destroy(id);
}

void ScreenHost::destroy(ScreenId id)
{
    // Erased first, so a screen destroyed directly is not destroyed again by finishPendingUnloads.
    pendingUnload_.erase(id);
    const auto found = loaded_.find(id);
    if (found == loaded_.end())
        return;
    QPointer<QWidget> screen = found->second;
    loaded_.erase(found);
    // The QPointer is null when Qt has already deleted the widget, with its parent for instance;
    // the unloaded hook runs in either case.
    if (screen) {
        screen->hide();
        screen->deleteLater(); // never while one of its handlers may still run
    }
    if (const ScreenRow* r = table_.find(id); r && r->unloaded)
        r->unloaded(g_);
}

int ScreenHost::showModal(QDialog& dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    // exec runs its own event loop and returns only when the dialog is done.
    return dialog.exec();
}

Qt::WindowFlags ScreenHost::windowFlags(WindowKind kind, bool dialog, bool closeBox)
{
    // Only a full-screen screen uses this type; the other kinds choose their window type
    // themselves.
    const Qt::WindowFlags type = dialog ? Qt::Dialog : Qt::Window;
    // A title bar with what is asked for and nothing else: without the
    // customise hint a window manager adds minimise and maximise boxes.
    const Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowFlags());
    switch (kind) {
    case WindowKind::FullScreen:
        return type | Qt::FramelessWindowHint;
    case WindowKind::Dialog:
        return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | titleBar;
    case WindowKind::ToolWindow:
        return Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | titleBar;
    case WindowKind::MinimisableDialog:
        return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | titleBar | Qt::WindowMinimizeButtonHint;
    // A plain window gets Qt::Window alone, with no customise hint, so the window manager gives it
    // its usual title bar.
    case WindowKind::Window:
        break;
    }
    return Qt::Window;
}

namespace {

// Undoes a minimise of a window that has no minimise box. Some window
// managers (openbox) offer minimise whatever the window's flags say, and
// minimise a dialog together with the windows it stands over: the player
// would be left with a frozen game or none on the screen.
class NeverMinimised final : public QObject {
public:
    explicit NeverMinimised(QWidget* window) : QObject(window) { setObjectName(Name); }
    static constexpr const char* Name = "neverMinimised";

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        // Only a change of a top-level window into the minimised state starts the restore.
        if (event->type() == QEvent::WindowStateChange && window && window->isWindow()
            && window->isMinimized())
            QTimer::singleShot(0, window, [window] {
                window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
                window->show();
                window->raise();
                window->activateWindow();
            });
        // Returning false lets the event reach the window as usual.
        return false;
    }
};

} // namespace

void ScreenHost::applyWindowKind(QWidget& window, WindowKind kind, bool closeBox)
{
    const Qt::WindowFlags flags = windowFlags(kind, qobject_cast<QDialog*>(&window) != nullptr, closeBox);
    // Setting flags re-parents the window; a window that has them already is left as it is.
    if (window.windowFlags() != flags)
        window.setWindowFlags(flags);
    // Only the Dialog and ToolWindow kinds get the filter; other kinds get none.
    const bool fixed = kind == WindowKind::Dialog || kind == WindowKind::ToolWindow;
    // The named child marks a filter that is already installed, so framing a screen twice installs
    // only one.
    if (fixed && !window.findChild<NeverMinimised*>(QString::fromLatin1(NeverMinimised::Name),
                                                     Qt::FindDirectChildrenOnly))
        window.installEventFilter(new NeverMinimised(&window));
}

void ApplyScreenFrame(QWidget& screen, const ScreenRow& row)
{
    ScreenHost::applyWindowKind(screen, row.kind, row.closeBox);
    if (row.keys == ScreenKeys::EscAndClickOnly)
        KeepButtonsOffTheKeyboard(screen);
}

namespace {

void TakeButtonsOffTheKeyboard(QWidget& window)
{
    // Every button of the window, nested ones included, loses keyboard focus and default status,
    // so Enter and Space press none of them.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        button->setFocusPolicy(Qt::NoFocus);
        button->clearFocus();
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
}

// Takes them off again when the window is shown, after its children: a
// button box (a message box's) makes its first accept button the default
// as it is shown.
class ButtonsOffTheKeyboard final : public QObject {
public:
    explicit ButtonsOffTheKeyboard(QWidget* window) : QObject(window) { setObjectName(Name); }
    static constexpr const char* Name = "buttonsOffTheKeyboard";

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            TakeButtonsOffTheKeyboard(*static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void KeepButtonsOffTheKeyboard(QWidget& window)
{
    // Done at once for the buttons that already exist, then again on each show through the filter.
    TakeButtonsOffTheKeyboard(window);
    if (!window.findChild<ButtonsOffTheKeyboard*>(QString::fromLatin1(ButtonsOffTheKeyboard::Name),
                                                  Qt::FindDirectChildrenOnly))
        window.installEventFilter(new ButtonsOffTheKeyboard(&window));
}

void ApplyScreenFrame(QWidget& screen, ScreenId id)
{
    // Built once, on first use, from the same registration functions as the host's table.
    static const ScreenTable table = MakeScreenTable();
    const ScreenRow* row = table.find(id);
    if (!row)
        throw std::logic_error("a screen without a row in the screen table");
    ApplyScreenFrame(screen, *row);
}

void ScreenHost::keepAbove(QWidget& window, const QWidget* owner)
{
    // A window with a parent already stays above it. With no owner, or an owner inside this
    // window, there is nothing to attach.
    if (window.parentWidget() || !owner || owner->window() == &window)
        return;
    window.winId(); // the window handle the transient parent is set on
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(owner->window()->windowHandle());
}

void ScreenHost::giveKeyboardBack(QWidget* window)
{
    if (!window)
        return;
    QWidget* top = window->window();
    if (!top->isVisible())
        return;
    top->activateWindow();
    // The widget that had the focus in the window before the dialog opened gets it back; a window
    // with none takes the focus itself.
    QWidget* focus = top->focusWidget();
    (focus ? focus : top)->setFocus(Qt::ActiveWindowFocusReason);
}

void ScreenHost::showMaximised(QWidget& window)
{
    // The geometry is set to the whole screen first: the window's own screen, or else the primary
    // one.
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showMaximized();
}

} // namespace kestrov
