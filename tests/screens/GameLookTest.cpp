// One look and safe borders for every screen: the window flags of each kind
// of screen, the message boxes, the palette, the check marks on black, the
// access-key underlines, the help window's place and texts that do not fit.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/SoundFakeMixer.h"
#include "core/screens/App.h"
#include "core/screens/HelpWindow.h"
#include "core/screens/QtGameUi.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/ScreenStyle.h"
#include "flight/screens/frmMain.h"
#include "planets/Landing.h"
#include "planets/TradingFixture.h"
#include "planets/screens/frmPlanetTrade.h"
#include "support/NullShell.h"
#include "support/RecordingUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// Whether the widget's window flags include the given flag.
bool Has(const QWidget& w, Qt::WindowType flag)
{
    return w.windowFlags().testFlag(flag);
}

// ---- Borders ------------------------------------------------------------------------

struct KindCase {
    // The kind and whether a close box is asked for; then the expected window type and whether
    // minimise and close buttons appear.
    WindowKind kind;
    bool closeBox;
    Qt::WindowType type;
    bool minimise;
    bool close;
};

TEST(WindowBorders, EachKindOfScreenGetsItsOwnBorder)
{
    // Only the minimisable dialog gets a minimise button. The close button follows the closeBox
    // argument for every kind.
    const KindCase cases[] = {
        {WindowKind::Dialog, true, Qt::Dialog, false, true},
        {WindowKind::Dialog, false, Qt::Dialog, false, false},
        {WindowKind::ToolWindow, true, Qt::Tool, false, true},
        {WindowKind::ToolWindow, false, Qt::Tool, false, false},
        {WindowKind::MinimisableDialog, true, Qt::Dialog, true, true},
    };
    for (const KindCase& c : cases) {
        // A new dialog for each case, so no case inherits flags from the one before.
        QDialog dialog;
        ScreenHost::applyWindowKind(dialog, c.kind, c.closeBox);
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(dialog.windowType(), c.type);
        // A title bar with only what is asked for: no window manager adds boxes.
        EXPECT_TRUE(Has(dialog, Qt::CustomizeWindowHint));
        EXPECT_TRUE(Has(dialog, Qt::WindowTitleHint));
        EXPECT_EQ(Has(dialog, Qt::WindowMinimizeButtonHint), c.minimise);
        EXPECT_FALSE(Has(dialog, Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(Has(dialog, Qt::WindowCloseButtonHint), c.close);
    }
    QWidget full;
    // A full-screen kind is frameless. A plain widget becomes a Qt::Window, while a dialog keeps
    // the Dialog type.
    ScreenHost::applyWindowKind(full, WindowKind::FullScreen);
    EXPECT_EQ(full.windowType(), Qt::Window);
    EXPECT_TRUE(Has(full, Qt::FramelessWindowHint));
    QDialog fullDialog;
    ScreenHost::applyWindowKind(fullDialog, WindowKind::FullScreen);
    EXPECT_EQ(fullDialog.windowType(), Qt::Dialog);
    EXPECT_TRUE(Has(fullDialog, Qt::FramelessWindowHint));
}

// A whole App with the fake mixer and a terminate hook that does nothing. The game's files go to a
// temporary folder, and the recording UI answers for the player.
class ProgramScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<App>(std::make_unique<test::FakeMixer>());
        app->setTerminate([] {});
        app->game().setUi(&ui);
        app->game().AppFolder = dir.path() + QLatin1Char('/');
    }
    void TearDown() override { app.reset(); }

    QTemporaryDir dir;
    std::unique_ptr<App> app;
    test::RecordingUi ui;
};

TEST_F(ProgramScreens, OnlyThePauseDialogOffersMinimiseAndNoDialogMaximise)
{
    struct ScreenCase {
        ScreenId id;
        Qt::WindowType type;
        bool minimise;
        bool close;
    };
    // The about box has no close button. The pause dialog alone can be minimised. The ship list is
    // a tool window.
    const ScreenCase cases[] = {
        {ScreenId::About, Qt::Dialog, false, false},  // no control box at all
        {ScreenId::Config, Qt::Dialog, false, true},
        {ScreenId::Client, Qt::Dialog, false, true},
        {ScreenId::Pause, Qt::Dialog, true, true},
        {ScreenId::ListShips, Qt::Tool, false, true}, // a fixed tool window
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // Loaded through the host, so each screen gets the frame its table row gives it.
        const QWidget& screen = app->screens().load(c.id);
        EXPECT_EQ(screen.windowType(), c.type);
        EXPECT_EQ(Has(screen, Qt::WindowMinimizeButtonHint), c.minimise);
        EXPECT_FALSE(Has(screen, Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(Has(screen, Qt::WindowCloseButtonHint), c.close);
        EXPECT_TRUE(Has(screen, Qt::CustomizeWindowHint));
    }
    // The menu fills the screen without a frame.
    EXPECT_TRUE(Has(app->screens().load(ScreenId::Menu), Qt::FramelessWindowHint));
}

// The frame of every screen is stated once, in its row: made directly (as a
// screen test makes it) the screen has the frame of a plain window of its
// class, and ApplyScreenFrame gives it exactly what the host gives it.
TEST(WindowBorders, EveryScreenTakesItsFrameFromItsRowAlone)
{
    QTemporaryDir dir;
    auto g = test::MakeTradeGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    g->AppFolder = dir.path() + QLatin1Char('/');
    // The cockpit is laid out and the ship landed on planet 0 first, so screens that read cockpit
    // or planet state can be built.
    LayoutCockpit(*g);
    LandOnPlanet(*g, 0);
    test::NullShell shell;
    const ScreenTable table = MakeScreenTable();
    ASSERT_FALSE(table.rows().empty());
    for (const auto& [id, row] : table.rows()) {
        SCOPED_TRACE(row.helpName);
        // A new host for each row, so a screen loaded for one row does not carry over to the next.
        ScreenHost host(*g, shell, MakeScreenTable());
        std::unique_ptr<QWidget> made(row.make(ScreenContext{*g, host, shell, nullptr}));
        const bool dialog = qobject_cast<QDialog*>(made.get()) != nullptr;
        // The flags a default QDialog or QWidget starts with. A screen built directly must have
        // exactly these, so its frame comes only from its row.
        const Qt::WindowFlags plain = dialog ? QDialog().windowFlags() : QWidget().windowFlags();
        EXPECT_EQ(made->windowFlags(), plain) << "a constructor names window flags of its own";
        ApplyScreenFrame(*made, id);
        // WindowType_Mask keeps only the type bits, so the type matches what windowFlags computes
        // for the row's kind and close box.
        EXPECT_EQ(made->windowType(), ScreenHost::windowFlags(row.kind, dialog, row.closeBox) & Qt::WindowType_Mask);
        EXPECT_EQ(made->windowFlags(), host.load(id).windowFlags());
    }
    g->setUi(nullptr);
}

TEST(WindowBorders, AFixedWindowMinimisedByTheWindowManagerComesBack)
{
    for (const WindowKind kind : {WindowKind::Dialog, WindowKind::ToolWindow, WindowKind::MinimisableDialog}) {
        QDialog dialog;
        ScreenHost::applyWindowKind(dialog, kind);
        // Applying a kind a second time leaves the same result.
        ScreenHost::applyWindowKind(dialog, kind); // once is enough
        dialog.show();
        // Only the minimisable dialog stays minimised after events are served; the fixed kinds
        // come back. All stay visible.
        dialog.setWindowState(Qt::WindowMinimized); // as a window manager's minimise button does
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.isMinimized(), kind == WindowKind::MinimisableDialog) << static_cast<int>(kind);
        EXPECT_TRUE(dialog.isVisible());
        dialog.hide();
    }
}

TEST(WindowBorders, AModalScreenWithoutAParentStaysAboveItsOwner)
{
    QWidget owner;
    owner.show();
    QDialog dialog;
    // keepAbove makes the owner's window the transient parent of the dialog's window. The window
    // handle exists only once the dialog is shown.
    ScreenHost::keepAbove(dialog, &owner);
    dialog.show();
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());
    dialog.hide();
}

TEST(WindowBorders, MessageBoxesAreFixedDialogsAtLeastAsWideAsTheirTitle)
{
    QMessageBox box;
    // An OK box with no icon: it carries the game's title, has no minimise or maximise button, and
    // is at least MinimumBoxWidth wide and 100 pixels wider than its title text.
    QtGameUi::SetUpBox(box, QStringLiteral("Saved."), MsgButtons::Ok, MsgIcon::None);
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Kestrovan"));
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    EXPECT_TRUE(Has(box, Qt::CustomizeWindowHint));
    EXPECT_FALSE(Has(box, Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Has(box, Qt::WindowMaximizeButtonHint));
    EXPECT_GE(box.width(), QtGameUi::MinimumBoxWidth);
    EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()) + 100);
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(Qt::black));
    box.hide();
}

// ---- The look -----------------------------------------------------------------------

TEST(GameLook, EveryWidgetTakesTheBlackLook)
{
    // The widgets are made with no setup call, so the black base and white text must come from the
    // application-wide look.
    QTreeWidget list;
    QListWidget news;
    for (const QWidget* w : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&news)}) {
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::white));
    }
    QDialog dialog;
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(dialog.palette().color(QPalette::WindowText), QColor(Qt::white));
    // A selected row stands out from black.
    EXPECT_NE(list.palette().color(QPalette::Highlight), QColor(Qt::black));
}

TEST(GameLook, AccessKeysAreAlwaysUnderlined)
{
    // Access-key letters are underlined at all times, not only while Alt is held.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut), 1);
}

// The white pixels a button shows in its indicator (its left square).
int WhiteInIndicator(QAbstractButton& button)
{
    // Counts the pixels with grey above 200 in the left square of the button, whose side is the
    // button's height, at its size hint.
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < std::min(image.height(), image.width()); ++x)
            if (qGray(image.pixel(x, y)) > 200)
                ++white;
    return white;
}

TEST(GameLook, TickedBoxesAndSelectedOptionsShowPlainlyOnBlack)
{
    QCheckBox box;
    const int unticked = WhiteInIndicator(box);
    EXPECT_GT(unticked, 0); // the outline shows on black
    box.setChecked(true);
    // A tick must add more than 4 white pixels to the outline, so a ticked box differs visibly
    // from an empty one.
    EXPECT_GT(WhiteInIndicator(box), unticked + 4);
    QRadioButton option;
    const int unselected = WhiteInIndicator(option);
    EXPECT_GT(unselected, 0);
    option.setChecked(true);
    EXPECT_GT(WhiteInIndicator(option), unselected + 4);
}

// ---- The help window's place ----------------------------------------------------------

TEST(HelpPlacement, BesideTheCallerWhenThereIsRoomElseCentredOnTheScreen)
{
    // A 1280 by 1024 screen and a 500 by 400 help window. The window goes 8 pixels right of the
    // caller when it fits (100 + 300 + 8 = 408), else 8 left (900 - 8 - 500 = 392). Failing both
    // it is centred at (1280 - 500) / 2 = 390, (1024 - 400) / 2 = 312.
    const QRect screen(0, 0, 1280, 1024);
    const QSize size(500, 400);
    struct Case {
        QRect caller;
        QRect place;
    };
    // Third case: right of the caller would end at 1508 and left would start at -108, so the
    // window is centred. Last case: the caller's y of 900 is pulled up to 1024 - 400 = 624.
    const Case cases[] = {
        {QRect(100, 100, 300, 200), QRect(408, 100, 500, 400)}, // right of it
        {QRect(900, 100, 300, 200), QRect(392, 100, 500, 400)}, // left of it
        {QRect(400, 300, 600, 500), QRect(390, 312, 500, 400)}, // no room beside it: centred
        {QRect(0, 0, 1280, 1024), QRect(390, 312, 500, 400)},   // a caller filling the screen
        {QRect(), QRect(390, 312, 500, 400)},                   // no caller: centred on the screen
        {QRect(100, 900, 300, 200), QRect(408, 624, 500, 400)}, // kept on the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpWindow::Placement(c.caller, size, screen), c.place) << c.caller.x() << "," << c.caller.y();
    // A screen whose free area starts elsewhere: the window stays on it.
    const QRect second(1280, 40, 1024, 728);
    // The free area starts at 1280,40, and the result must lie within it, not within a screen at
    // the origin.
    EXPECT_TRUE(second.contains(HelpWindow::Placement(QRect(1280, 40, 1024, 728), QSize(720, 600), second)));
}

TEST(HelpPlacement, OpensReadableAndNeverLargerThanTheScreen)
{
    struct Case {
        QRect screen;
        QSize size;
    };
    // 1024 by 768 and larger give 720 by 600. Smaller screens give nine tenths of each side: 800
    // by 600 gives 720 by 540, and 640 by 480 gives 576 by 432.
    const Case cases[] = {
        {QRect(0, 0, 1920, 1080), QSize(720, 600)},
        {QRect(0, 0, 1024, 768), QSize(720, 600)},
        {QRect(0, 0, 800, 600), QSize(720, 540)},
        {QRect(0, 0, 640, 480), QSize(576, 432)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpWindow::OpeningSize(c.screen), c.size) << c.screen.width();
        EXPECT_TRUE(c.screen.contains(HelpWindow::Placement(c.screen, HelpWindow::OpeningSize(c.screen), c.screen)));
    }
}

// F1 over a window that fills the screen (the menu, the cockpit): the help
// opens at a readable width on the free area of that screen.
TEST_F(ProgramScreens, HelpOverAFullScreenWindowOpensReadableOnTheScreen)
{
    QDialog caller;
    const QRect area = caller.screen()->availableGeometry();
    // A modal caller filling the free area leaves no room beside it. The help must still open
    // within the area and at least 560 by 400.
    caller.setGeometry(area);
    caller.setWindowModality(Qt::ApplicationModal);
    caller.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &caller);
    app->openHelp();
    auto* help = dynamic_cast<HelpWindow*>(app->screens().loaded(ScreenId::Help));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QRect place = help->geometry();
    EXPECT_TRUE(area.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    EXPECT_GE(place.width(), 560);
    EXPECT_GE(place.height(), 400);
    help->hide();
    caller.hide();
}

TEST_F(ProgramScreens, HelpOverAModalDialogBelongsToItAndStaysUsable)
{
    // A small modal dialog, as an options screen would be, is the active modal widget when help is
    // asked for.
    QDialog options;
    options.setGeometry(100, 100, 300, 200);
    options.setWindowModality(Qt::ApplicationModal);
    options.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &options);
    app->openHelp();
    auto* help = dynamic_cast<HelpWindow*>(app->screens().loaded(ScreenId::Help));
    ASSERT_NE(help, nullptr);
    // The help window becomes a non-modal child window of the modal dialog and does not sink below
    // it. Because its transient parent is the dialog's window, the dialog's modality does not
    // block it.
    EXPECT_EQ(help->parentWidget(), &options);
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
    EXPECT_FALSE(Has(*help, Qt::WindowStaysOnBottomHint));
    EXPECT_TRUE(help->isVisible());
    // A window that belongs to the modal dialog is not blocked by it.
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), options.windowHandle());
    help->hide();
    options.hide();
}

// ---- Texts that do not fit -------------------------------------------------------------

TEST(FittedText, ALongTextIsCutWithAnEllipsisAShortOneStaysWhole)
{
    QLabel label;
    // 86 by 14 holds "Pelican" whole. The long name is cut to a prefix plus U+2026 that fits the
    // label's content width.
    label.setFixedSize(86, 14);
    SetFittedText(&label, QStringLiteral("Pelican"));
    EXPECT_EQ(label.text(), QStringLiteral("Pelican"));
    const QString longName = QStringLiteral("The Very Long Named Star Freighter Albatross");
    SetFittedText(&label, longName);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
    EXPECT_TRUE(longName.startsWith(label.text().chopped(1)));
}

TEST(FittedText, TheDashboardCutsALongShipName)
{
    auto g = test::MakeGame();
    test::RecordingUi ui;
    ui.display = DisplayInfo{24, 1024, 768};
    g->setUi(&ui);
    g->Ships.redim(1);
    g->CurShip = 0;
    LayoutCockpit(*g);
    // A ship name longer than the dashboard label. Mirroring it must cut it with an ellipsis
    // rather than widen the label.
    g->Cockpit.lblShipName = QStringLiteral("Albatross of the Outer Rim Trading Company");
    frmMain cockpit(*g);
    ApplyScreenFrame(cockpit, ScreenId::Cockpit);
    cockpit.syncFromState();
    auto* name = cockpit.findChild<QLabel*>(QStringLiteral("lblShipName"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026)));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width());
    g->setUi(nullptr);
}

TEST(FittedText, TradeCenterColumnsFitTheirContentAndCutOnlyTheName)
{
    auto g = test::MakeTradeGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    LandOnPlanet(*g, 0);
    // A very long commodity name in the first station row; StationVersion is bumped along with the
    // edit.
    g->TradeCenter.Station.front().Item = QStringLiteral("Extraordinarily Long Named Commodity of the Rim");
    ++g->TradeCenter.StationVersion;
    frmPlanetTrade screen(*g);
    ApplyScreenFrame(screen, ScreenId::PlanetTrade);
    // A fixed 640 by 469 layout, so the column widths are checked at a known size.
    screen.layOut(640, 469);
    screen.show();
    QTreeWidget& list = *screen.ListView1();
    QHeaderView& header = *list.header();
    // No horizontal scroll bar and eliding on the right: only the name column may be cut. Every
    // other column is at least as wide as its caption and each of its cells.
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.textElideMode(), Qt::ElideRight);
    // Every column but the name is as wide as its header and its texts.
    for (int column = 1; column < header.count(); ++column) {
        const QString caption = list.headerItem()->text(column);
        EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(caption)) << column;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            EXPECT_GE(header.sectionSize(column),
                      list.fontMetrics().horizontalAdvance(list.topLevelItem(row)->text(column)))
                << column << "/" << row;
    }
    // All of it within the view.
    EXPECT_LE(header.length(), list.viewport()->width());
    screen.hide();
    g->setUi(nullptr);
}


TEST(GameLook, AClickableLabelClicksOnlyWhenTheLeftButtonIsLetGoOverIt)
{
    QWidget owner;
    // Made with the game's label factory, parented to owner, which frees it.
    ClickLabel* label = NewClickLabel(&owner, QStringLiteral("PNDX"));
    label->setGeometry(0, 0, 40, 16);
    int clicks = 0;
    QObject::connect(label, &ClickLabel::clicked, [&clicks] { ++clicks; });
    const auto send = [label](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent event(type, at, label->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    };
    struct Case {
        const char* way;
        Qt::MouseButton button;
        QPoint releasedAt;
        int clicks;
    };
    // Pressed at 20,8 each time: a left release at the same point clicks. A left release at 60,8,
    // past the 40-pixel width, does not; neither does a right click.
    const Case cases[] = {
        {"left, let go over it", Qt::LeftButton, {20, 8}, 1},
        {"left, dragged off before letting go", Qt::LeftButton, {60, 8}, 0},
        {"right", Qt::RightButton, {20, 8}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        send(QEvent::MouseButtonPress, c.button, {20, 8});
        send(QEvent::MouseButtonRelease, c.button, c.releasedAt);
        EXPECT_EQ(clicks, c.clicks) << c.way;
    }
    // A release with no press before it does not click.
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {20, 8}); // no press first
    EXPECT_EQ(clicks, 0);
    // The label shows a pointing hand and white text.
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(GameLook, ACheckBoxShowsAndReadsBackTheGamesValue)
{
    QWidget owner;
    QCheckBox* box = NewCheckBox(&owner, QStringLiteral("Confirm Overwrites"));
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    // The values 0, 1 and 2 each read back unchanged after being set.
    for (const std::int16_t value : {0, 1, 2}) {
        SetCheck(box, value);
        EXPECT_EQ(CheckValue(box), value);
    }
}

} // namespace
} // namespace kestrov
