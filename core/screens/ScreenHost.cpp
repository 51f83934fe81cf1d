#include "core/screens/ScreenHost.h"

#include "core/Game.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include <vector>

namespace kestrov {

void ScreenTable::add(ScreenRow row)
{
    if (!row.make)
        throw std::logic_error("screen row without a factory");
    const ScreenId id = row.id;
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
    : g_(g), shell_(shell), table_(std::move(table))
{
}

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
    if (QWidget* screen = loaded(id))
        return *screen;
    const ScreenRow& r = row(id);
    QWidget* screen = r.make(context());
    loaded_[id] = screen;
    pendingUnload_.erase(id);
    std::erase(loadOrder_, id);
    loadOrder_.push_back(id);
    return *screen;
}

int ScreenHost::open(ScreenId id)
{
    const ScreenRow* r = table_.find(id);
    if (!r)
        return 0;
    if (r->modality == ScreenModality::Modeless) {
        show(id);
        return 0;
    }
    const bool perOpening = r->lifetime == ScreenLifetime::PerOpening && !loaded(id);
    QWidget& screen = load(id);
    auto* dialog = dynamic_cast<QDialog*>(&screen);
    if (!dialog)
        throw std::logic_error("a modal screen that is not a dialog");
    if (r->sync)
        r->sync(screen);
    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    const int result = showModal(*dialog);
    if (perOpening) {
        QPointer<QWidget> guard(&screen);
        loaded_.erase(id);
        delete guard.data(); // its owner may have gone meanwhile, and it with it
        if (r->unloaded)
            r->unloaded(g_);
    }
    return result;
}

void ScreenHost::show(ScreenId id)
{
    const ScreenRow* r = table_.find(id);
    if (!r)
        return;
    QWidget& screen = load(id);
    if (r->sync)
        r->sync(screen);
    if (r->show) {
        r->show(screen);
    } else if (r->kind == WindowKind::FullScreen) {
        showMaximised(screen);
        screen.raise();
        screen.activateWindow();
    } else {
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
    screen->hide();
    if (g_.Cockpit.TickInProgress)
        pendingUnload_.insert(id); // the rest of the tick may still reach it
    else
        destroy(id);
}

void ScreenHost::refresh(ScreenId id)
{
    const ScreenRow* r = table_.find(id);
    QWidget* screen = loaded(id);
    if (r && r->sync && screen && !pendingUnload_.count(id))
        r->sync(*screen);
}

void ScreenHost::finishPendingUnloads()
{
    const std::set<ScreenId> pending = std::move(pendingUnload_);
    pendingUnload_.clear();
    for (ScreenId id : pending)
        destroy(id);
}

void ScreenHost::destroy(ScreenId id)
{
    pendingUnload_.erase(id);
    const auto found = loaded_.find(id);
    if (found == loaded_.end())
        return;
    QPointer<QWidget> screen = found->second;
    loaded_.erase(found);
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
    return dialog.exec();
}

void ScreenHost::showMaximised(QWidget& window)
{
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showMaximized();
}

} // namespace kestrov
