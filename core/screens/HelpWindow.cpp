/*
 * Shows the help document in a browser widget. While the window is hidden, each open places it
 * anew; when it is already visible, it is only raised and given focus. The window's size and place
 * come from two pure functions, which can be tested without a screen: OpeningSize caps the design
 * size to the free area, and Placement puts the window beside the caller or centres it.
 */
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

HelpWindow::HelpWindow()
{
    setWindowTitle(QStringLiteral("Kestrovan Help"));
    browser_ = new QTextBrowser(this);
    // Links move within the browser; external links are not handed to the system.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(DesignSize);
}

QSize HelpWindow::OpeningSize(const QRect& screen)
{
    // On a 1280x720 area the cap is 1152x648, so the window opens at 720x600. On an 800x600 area
    // it opens at 720x540.
    return DesignSize.boundedTo(QSize(screen.width() * 9 / 10, screen.height() * 9 / 10));
}

QRect HelpWindow::Placement(const QRect& caller, QSize size, const QRect& screen)
{
    size = size.boundedTo(screen.size());
    QRect place(QPoint(), size);
    place.moveCenter(screen.center());
    if (caller.isValid()) {
        const int gap = 8;
        const int rightRoom = screen.right() - caller.right() - gap;
        const int leftRoom = caller.left() - gap - screen.left();
        // The right side is tried first, and the window keeps the caller's top. With a screen
        // spanning 0..1919 and a caller whose right edge is 999, the room is 1919-999-8 = 912, so
        // the window goes at x = 1008.
        if (rightRoom >= size.width())
            place.moveTopLeft(QPoint(caller.right() + 1 + gap, caller.top()));
        else if (leftRoom >= size.width())
            place.moveTopLeft(QPoint(caller.left() - gap - size.width(), caller.top()));
    }
    // Kept on the screen.
    place.moveLeft(std::clamp(place.left(), screen.left(), screen.right() + 1 - place.width()));
    // The clamps rely on the window being no larger than the area, which the first line ensures. A
    // window beside a low caller is moved up to stay on the screen.
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - place.height()));
    return place;
}

void HelpWindow::open(const QString& file, const QWidget* caller)
{
    if (QFileInfo::exists(file)) {
        const QUrl url = QUrl::fromLocalFile(file);
        // Setting the same source again would reload the document and lose the reader's place.
        if (browser_->source() != url)
            browser_->setSource(url);
    } else {
        browser_->setPlainText(QStringLiteral("The help file %1 could not be found.").arg(file));
    }
    // An open window stays where the player moved it.
    if (!isVisible()) {
        const QScreen* screen = caller ? caller->screen() : QGuiApplication::primaryScreen();
        // With no screen at all, a 1024x768 area is assumed.
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QRect callerFrame = caller ? caller->window()->frameGeometry() : QRect();
        const QRect place = Placement(callerFrame, OpeningSize(area), area);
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
