/*
 * Carries out the game's UI calls on Qt. Message boxes run modally over the active modal widget or
 * the active window, and hand the keyboard back to it when they close. Screen calls go straight to
 * the ScreenHost, and menu and quit requests go to the Shell. The viewport and each new navigation
 * map wait on the pacer for the display. Now gives local time as a day count with the time of day
 * as a fraction.
 */
#include "core/screens/QtGameUi.h"

#include "core/screens/ScreenHost.h"
#include "core/screens/ScreenTable.h"
#include "core/screens/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace kestrov {

QString QtGameUi::DisplayText(const QString& text)
{
    QString shown = text;
    // CRLF is replaced before a lone CR, so a Windows line end becomes one line break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {

QMessageBox::Icon BoxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A message box never narrower than its title bar needs: the title and the
// window manager's close box.
void KeepTitleReadable(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The title's width plus 120 pixels for the close box and frame, but never less than
    // MinimumBoxWidth.
    const int width = std::max(QtGameUi::MinimumBoxWidth,
                               box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120);
    // A zero-height spacer in a new bottom row, spanning all columns, forces the width without
    // adding height.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void QtGameUi::SetUpBox(QMessageBox& box, const QString& text, MsgButtons buttons, MsgIcon icon)
{
    ScreenHost::applyWindowKind(box, WindowKind::Dialog);
    box.setWindowTitle(QStringLiteral("Kestrovan"));
    box.setIcon(BoxIcon(icon));
    box.setText(DisplayText(text));
    // Plain text, so any markup in a game message shows as typed.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    KeepTitleReadable(box);
}

namespace {

MsgResult ShowBox(const QString& text, MsgButtons buttons, MsgIcon icon, ScreenKeys keys = ScreenKeys::Buttons)
{
    // The box belongs to what the player is looking at: a modal dialog first, else the active
    // window.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    // The pointer goes null if the owner is destroyed while exec runs its own event loop.
    const QPointer<QWidget> under = owner;
    QMessageBox box(owner);
    QtGameUi::SetUpBox(box, text, buttons, icon);
    if (keys == ScreenKeys::EscAndClickOnly)
        KeepButtonsOffTheKeyboard(box);
    const int result = box.exec();
    ScreenHost::giveKeyboardBack(under);
    switch (result) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        // Any other result counts as Ok for an Ok-only box and as Cancel for the others.
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
}

} // namespace

MsgResult QtGameUi::MessageBox(const QString& text, MsgButtons buttons)
{
    return ShowBox(text, buttons, MsgIcon::None);
}

MsgResult QtGameUi::MessageBoxWithIcon(const QString& text, MsgButtons buttons, MsgIcon icon)
{
    return ShowBox(text, buttons, icon);
}

void QtGameUi::MessageInFlight(const QString& text)
{
    ShowBox(text, MsgButtons::Ok, MsgIcon::None, ScreenKeys::EscAndClickOnly);
}

void QtGameUi::OpenScreen(ScreenId screen)
{
    screens_.open(screen);
}

void QtGameUi::ShowScreen(ScreenId screen)
{
    screens_.show(screen);
}

void QtGameUi::HideScreen(ScreenId screen)
{
    screens_.hide(screen);
}

void QtGameUi::UnloadScreen(ScreenId screen)
{
    screens_.unload(screen);
}

void QtGameUi::RefreshScreen(ScreenId screen)
{
    // A new navigation map is the tick's frame in place of the space view:
    // paced to the display as the viewport's frames are.
    if (screen == ScreenId::Nav)
        pacer_.waitForRefresh();
    screens_.refresh(screen);
}

void QtGameUi::ShowMenuWithNextTip()
{
    shell_.showMenu();
}

void QtGameUi::PresentViewport()
{
    pacer_.waitForRefresh();
}

void QtGameUi::QuitProgram()
{
    shell_.quitGame();
}

void QtGameUi::DoEvents()
{
    // Handles the pending events once and returns without waiting for more.
    QCoreApplication::processEvents();
}

DisplayInfo QtGameUi::Display()
{
    return QueryDisplay();
}

double QtGameUi::Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Whole days from the base date plus the elapsed fraction of the day. At 06:00 the fraction is
    // 21,600,000 / 86,400,000 = 0.25.
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(now.date()));
    return days + static_cast<double>(now.time().msecsSinceStartOfDay()) / 86'400'000.0;
}

} // namespace kestrov
