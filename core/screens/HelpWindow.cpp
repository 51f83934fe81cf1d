#include "core/screens/HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrov {

namespace {

constexpr QSize DesignSize(760, 640);

} // namespace

HelpWindow::HelpWindow()
{
    setWindowTitle(QStringLiteral("Kestrovan Help"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(DesignSize);
}

QRect HelpWindow::Placement(const QRect& caller, QSize size, const QRect& screen)
{
    size = size.boundedTo(screen.size());
    QRect place(QPoint(), size);
    if (!caller.isValid()) {
        place.moveCenter(screen.center());
        return place;
    }
    const int gap = 8;
    const int rightRoom = screen.right() - caller.right() - gap;
    const int leftRoom = caller.left() - gap - screen.left();
    if (rightRoom >= size.width()) {
        place.moveTopLeft(QPoint(caller.right() + 1 + gap, caller.top()));
    } else if (leftRoom >= size.width()) {
        place.moveTopLeft(QPoint(caller.left() - gap - size.width(), caller.top()));
    } else {
        // No room beside it at the full width: narrower, at the screen's edge
        // on the side with more room, over as little of the caller as can be.
        const bool right = rightRoom >= leftRoom;
        place.setWidth(std::max(std::max(rightRoom, leftRoom), std::min(MinimumWidth, size.width())));
        place.moveTopLeft(QPoint(right ? screen.right() + 1 - place.width() : screen.left(), caller.top()));
    }
    // Kept on the screen.
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - place.height()));
    return place;
}

void HelpWindow::open(const QString& file, const QWidget* caller)
{
    if (QFileInfo::exists(file)) {
        const QUrl url = QUrl::fromLocalFile(file);
        if (browser_->source() != url)
            browser_->setSource(url);
    } else {
        browser_->setPlainText(QStringLiteral("The help file %1 could not be found.").arg(file));
    }
    if (!isVisible()) {
        const QScreen* screen = caller ? caller->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QRect callerFrame = caller ? caller->window()->frameGeometry() : QRect();
        const QRect place = Placement(callerFrame, DesignSize.boundedTo(area.size()), area);
        resize(place.size());
        move(place.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kestrov
