// Screens a new player reads at a glance: the text buttons share the game's
// look with their states visible, list columns hold what they can show from
// the start and do not move, the waypoint dialog's caption and amount box
// stand out on any planet, and the shipyard's captions take one line each.
#include "core/Game.h"
#include "core/PlayerNames.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/Routes.h"
#include "fleet/screens/FleetLook.h"
#include "fleet/screens/frmHirePilots.h"
#include "fleet/screens/frmListPilots.h"
#include "fleet/screens/frmWayP.h"
#include "fleet/screens/frmWayPadd.h"
#include "planets/OutfitterFixture.h"
#include "planets/World.h"
#include "planets/screens/frmFuelStation.h"
#include "planets/screens/frmRepair.h"
#include "planets/screens/frmShipSales.h"
#include "planets/screens/frmWorld.h"
#include "resources/Pictures.h"
#include "support/GameFontsInstalled.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>
#include <memory>

using namespace kestrov;

namespace {

// A trading world whose flown ship has a pilot, for the crew screens.
struct Crew : test::Outfitter {
    Crew()
    {
        g->Pilots.redim(0);
        Pilot& p = g->Pilots[0];
        p.Active = True16;
        p.NickName = QStringLiteral("Ann");
        p.RealName = QStringLiteral("Ann Tobar");
        p.Portrait = 3;
        p.Salary = Currency(300);
        p.Ship = 0;
        g->Ships[0].Pilot = 0;
    }
};

int Grey(QRgb pixel)
{
    return qGray(pixel);
}

bool IsAmber(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) > 90 && qGreen(pixel) < 200 && qBlue(pixel) < 110;
}

int Count(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<int> Widths(const QTreeView& list)
{
    QList<int> widths;
    for (int c = 0; c < list.header()->count(); ++c)
        widths << list.header()->sectionSize(c);
    return widths;
}

} // namespace

// ---- One button look ---------------------------------------------------------------------

TEST(TextButtons, EveryWordedButtonOfTheStoresAndCrewScreensTakesTheGamesLook)
{
    Crew x;
    x.g->flown().Model = 0;
    x.g->flown().Hull = 100;
    x.g->flown().FuelCapacity = 500;
    x.g->flown().Fuel = 10;
    frmRepair repair(*x.g);
    ApplyScreenFrame(repair, ScreenId::RepairBay);
    frmFuelStation fuel(*x.g);
    ApplyScreenFrame(fuel, ScreenId::FuelStation);
    frmHirePilots hire(*x.g);
    ApplyScreenFrame(hire, ScreenId::HirePilots);
    frmListPilots roster(*x.g);
    ApplyScreenFrame(roster, ScreenId::ListPilots);
    struct Case {
        QPushButton* button;
        const char* words;
    };
    const Case cases[] = {
        {repair.cmdRepair(), "Repair!"},     {fuel.cmdPumpFull(), "FILL"},        {fuel.cmdPump100(), "PUMP 100 FUEL"},
        {fuel.cmdPump10(), "PUMP 10 FUEL"}, {hire.cmdHire(), "Hire"},            {roster.cmdFire(), "Fire"},
        {roster.Command1(), "Assign to Current Ship"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(c.button->text(), QString::fromLatin1(c.words));
        EXPECT_NE(qobject_cast<TextButton*>(c.button), nullptr) << "a plain desktop button";
        // Its words fit it whole.
        c.button->ensurePolished();
        EXPECT_LE(c.button->fontMetrics().horizontalAdvance(c.button->text()) + 8, c.button->width());
        EXPECT_LE(c.button->fontMetrics().height(), c.button->height());
    }
}

TEST(TextButtons, ShowTheirWordsOnADarkPlateAndEveryStateDiffers)
{
    QWidget window;
    UseBlackScreen(&window);
    auto* button = new TextButton(QStringLiteral("PUMP 10 FUEL"), &window);
    auto* other = new TextButton(QStringLiteral("Other"), &window);
    window.resize(300, 80);
    button->setGeometry(10, 10, 140, 28);
    other->setGeometry(160, 10, 80, 28);
    EXPECT_GE(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(button->text()) + 16);

    const QImage normal = Grab(*button);
    const int pixels = normal.width() * normal.height();
    // Dark, not the desktop's grey plate; white words on it.
    EXPECT_GT(Count(normal, [](QRgb p) { return Grey(p) < 60; }), pixels * 6 / 10);
    EXPECT_GT(Count(normal, [](QRgb p) { return Grey(p) > 200; }), 20);
    EXPECT_EQ(Count(normal, IsAmber), 0);

    // The focus: an amber ring.
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = Grab(*button);
    EXPECT_GT(Count(focused, IsAmber), normal.width() + normal.height());
    button->clearFocus();

    // Pressed: an amber edge, and the words sink.
    button->setDown(true);
    const QImage pressed = Grab(*button);
    button->setDown(false);
    EXPECT_GT(Count(pressed, IsAmber), normal.width() + normal.height());
    EXPECT_NE(pressed, normal);

    // Disabled: greyed words, no white.
    button->setEnabled(false);
    const QImage disabled = Grab(*button);
    EXPECT_EQ(Count(disabled, [](QRgb p) { return Grey(p) > 200; }), 0);
    EXPECT_GT(Count(disabled, [](QRgb p) { return Grey(p) > 90; }), 20);
    window.hide();
}

// ---- Columns sized once --------------------------------------------------------------------

TEST(FittedColumns, TheRouteEditorsColumnsHoldEveryOrderAndStayAsRowsComeAndGo)
{
    Crew x;
    x.g->Planets[3].Name = QStringLiteral("Extraordinarily Long Named Outpost of the Rim");
    frmWayP editor(*x.g);
    ApplyScreenFrame(editor, ScreenId::RouteEditor);
    editor.show();
    QTreeWidget& list = *editor.ListView1();
    const QList<int> empty = Widths(list);

    // Each order column holds its widest text whole from the start.
    QStringList items;
    for (std::int32_t c = 0; c <= x.g->Commodities.ub(); ++c)
        items << x.g->Commodities[c].Name;
    const QList<QStringList> orders = {
        {},
        {ActionBuyText, ActionSellText, ActionFuelText, QStringLiteral("Action")},
        {AmountMaxText, FuelStopAmountText, QStringLiteral("12345"), QStringLiteral("Quanity")},
        items,
        {CurrentMarkText},
    };
    for (int c = 1; c < orders.size(); ++c)
        for (const QString& text : orders[c])
            EXPECT_GE(empty[c], list.fontMetrics().horizontalAdvance(text) + 6) << c << " " << text.toStdString();
    // Nothing runs past the view.
    int total = 0;
    for (int w : empty)
        total += w;
    EXPECT_LE(total, list.viewport()->width());

    // A route of every kind of order, long names among them: the columns
    // are those of the empty list, and stay as rows are cleared and loaded.
    Route& route = x.g->flown().Route;
    route.Count = 30;
    route.Waypoints.redim(route.Count - 1);
    for (std::int32_t i = 0; i < route.Count; ++i)
        route.Waypoints[i] = i % 5 == 4 ? Waypoint{5, ActionFuel, 0, FuelStopItem}
                                        : Waypoint{i % 2 ? 3 : 0, i % 3 ? ActionBuy : ActionSell,
                                                   i % 4 ? AmountMax : 12345, i % 15};
    route.Current = 4;
    x.g->Presets[0].Count = 1;
    x.g->Presets[0].Waypoints.redim(0);
    x.g->Presets[0].Waypoints[0] = Waypoint{3, ActionSell, 7, 9};
    frmWayP full(*x.g);
    ApplyScreenFrame(full, ScreenId::RouteEditor);
    full.show();
    QTreeWidget& rows = *full.ListView1();
    ASSERT_EQ(rows.topLevelItemCount(), 30);
    EXPECT_EQ(Widths(rows), empty);
    full.cmdClearAll()->click();
    EXPECT_EQ(rows.topLevelItemCount(), 0);
    EXPECT_EQ(Widths(rows), empty);
    full.imgUsePreset_Click(0);
    EXPECT_EQ(rows.topLevelItemCount(), 1);
    EXPECT_EQ(Widths(rows), empty);
    full.hide();
    editor.hide();
}

// Whether the list shows `text` whole in a cell `width` pixels wide (the
// style keeps a few pixels of margin each side), as the list cuts it.
bool ShownWhole(const QTreeView& list, const QString& text, int width)
{
    return list.fontMetrics().elidedText(text, list.textElideMode(), width - 6) == text;
}

// Every amount a waypoint can hold shows whole, the least and the greatest
// alike, and the waypoint column is as wide as the longest planet name needs.
TEST(FittedColumns, TheRouteEditorShowsEveryAmountWholeAndTheWaypointsNoWiderThanTheirNames)
{
    KESTROV_REQUIRE_GAME_FONTS();
    Crew x;
    Route& route = x.g->flown().Route;
    route.Count = 2;
    route.Waypoints.redim(1);
    route.Waypoints[0] = Waypoint{1, ActionBuy, std::numeric_limits<std::int32_t>::min(), 2};
    route.Waypoints[1] = Waypoint{2, ActionSell, std::numeric_limits<std::int32_t>::max(), 3};
    frmWayP editor(*x.g);
    ApplyScreenFrame(editor, ScreenId::RouteEditor);
    editor.show();
    const QTreeWidget& list = *editor.ListView1();
    const QList<int> widths = Widths(list);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    for (const auto& [row, text] : {std::pair{0, "-2147483648"}, std::pair{1, "2147483647"}}) {
        EXPECT_EQ(list.topLevelItem(row)->text(2), text);
        EXPECT_TRUE(ShownWhole(list, text, widths[2])) << text << " in " << widths[2];
    }

    int longest = 0;
    for (std::int32_t p = 0; p <= x.g->Planets.ub(); ++p)
        longest = std::max(longest, list.fontMetrics().horizontalAdvance(x.g->Planets[p].Name));
    const int icon = list.iconSize().width();
    EXPECT_GE(widths[0], longest + icon + 6);  // every name whole
    EXPECT_LE(widths[0], longest + icon + 16); // and no wider than that needs
    editor.hide();
}

// The roster with the longest names a pilot, a ship and a saved game can
// hold: every column stays inside the list, the salary shows whole, and the
// long names are cut with "…".
TEST(FittedColumns, ThePilotRosterKeepsEveryColumnInViewWithTheLongestNames)
{
    KESTROV_REQUIRE_GAME_FONTS();
    const QString longest(MaxNameLength, u'W');
    for (const auto& [nick, real, ship] : {std::tuple{true, true, true}, std::tuple{true, false, false},
                                           std::tuple{false, true, false}, std::tuple{false, false, true}}) {
        Crew x;
        Pilot& p = x.g->Pilots[0];
        if (nick)
            p.NickName = longest;
        if (real)
            p.RealName = longest;
        if (ship)
            x.g->Ships[0].Name = longest;
        p.Salary = Currency(123456789);
        frmListPilots roster(*x.g);
        ApplyScreenFrame(roster, ScreenId::ListPilots);
        roster.show();
        const QTreeWidget& list = *roster.ListView1();
        const QHeaderView& header = *list.header();
        ASSERT_EQ(list.topLevelItemCount(), 1);
        const QTreeWidgetItem& row = *list.topLevelItem(0);
        for (int c = 0; c < header.count(); ++c)
            EXPECT_LE(header.sectionViewportPosition(c) + header.sectionSize(c), list.viewport()->width())
                << "column " << c << " of " << nick << real << ship;
        EXPECT_TRUE(ShownWhole(list, row.text(2), header.sectionSize(2))) << row.text(2).toStdString();
        for (const auto& [column, cut] : {std::pair{0, nick}, std::pair{1, real}, std::pair{3, ship}}) {
            const int room = header.sectionSize(column) - (column == 0 ? list.iconSize().width() + 4 : 0);
            EXPECT_EQ(row.text(column), cut ? longest : row.text(column));
            EXPECT_EQ(!ShownWhole(list, row.text(column), room), cut) << "column " << column;
            if (cut) {
                const QString shown = list.fontMetrics().elidedText(row.text(column), list.textElideMode(), room - 6);
                EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
            }
        }
        roster.hide();
    }
}

TEST(FittedColumns, ThePriceIndexKeepsEveryFigureBesideItsPlanet)
{
    test::Outfitter x;
    for (std::int32_t p = 0; p < PlanetCount; ++p)
        x.g->Planets[p].Name = UnknownPlanetName(p);
    for (std::int32_t p : {0, 3, 6})
        x.g->Planets[p].Name = x.g->Planets[p].RealName.isEmpty() ? QStringLiteral("Planet %1").arg(p)
                                                                   : x.g->Planets[p].RealName;
    frmWorld screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::World);
    screen.layOut(1024, 768);
    screen.show();
    QTreeWidget& list = *screen.ListView1();
    const QList<int> first = Widths(list);
    int total = 0;
    for (int w : first)
        total += w;
    // No column stretches across the window: the six fit in well under half
    // of a 1024-pixel display, the stock among them.
    EXPECT_LT(total, 700);
    EXPECT_LT(first[5], 3 * list.header()->fontMetrics().horizontalAdvance(QStringLiteral("Quanity")));
    // Every shown text whole.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < list.topLevelItemCount(); ++r)
            EXPECT_GE(first[c], list.fontMetrics().horizontalAdvance(list.topLevelItem(r)->text(c))) << c << "/" << r;

    // Another commodity, a sort: the columns stay.
    screen.cboItem_Click(9);
    screen.ListView1_ColumnClick(4);
    EXPECT_EQ(Widths(list), first);
    screen.hide();
}

TEST(PriceIndexLabels, EachValueStandsClearOfItsCaption)
{
    test::Outfitter x;
    frmWorld screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::World);
    const QImage& rate = Pictures().picture(QStringLiteral("worldCaptions"), 2);
    const QImage& date = Pictures().picture(QStringLiteral("worldCaptions"), 1);
    // The last inked column of each caption.
    auto inkRight = [](const QImage& picture) {
        int right = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    right = std::max(right, x + 1);
        return right;
    };
    const QList<QLabel*> labels = screen.findChildren<QLabel*>();
    auto captionAt = [&](const QImage& picture) -> QLabel* {
        for (QLabel* l : labels)
            if (!l->pixmap().isNull() && l->pixmap().toImage() == picture.convertToFormat(l->pixmap().toImage().format()))
                return l;
        return nullptr;
    };
    QLabel* rateCaption = captionAt(rate);
    QLabel* dateCaption = captionAt(date);
    ASSERT_NE(rateCaption, nullptr);
    ASSERT_NE(dateCaption, nullptr);
    EXPECT_GE(screen.lblLendRate()->x(), rateCaption->x() + inkRight(rate) + 6);
    EXPECT_GE(screen.lblDate()->x(), dateCaption->x() + inkRight(date) + 6);
    // Each value stays clear of the next caption.
    EXPECT_LE(screen.lblDate()->x() + screen.lblDate()->fontMetrics().horizontalAdvance(screen.lblDate()->text()),
              rateCaption->x());
}

// ---- The add-waypoint dialogs ------------------------------------------------------------

TEST(AddWaypointLook, GoToReadsOnTheBrightestPlanetAndTheAmountBoxShowsItsFrame)
{
    Crew x;
    frmWayPadd dialog(*x.g);
    ApplyScreenFrame(dialog, ScreenId::WayPadd);
    auto* goTo = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(goTo, nullptr);
    EXPECT_EQ(goTo->text(), QStringLiteral("Go to:"));
    // Its place: right-aligned at the design's right edge, over the picture.
    EXPECT_EQ(goTo->geometry().right(), 8 + 52 - 1);
    EXPECT_TRUE(dialog.imgplanet()->geometry().contains(goTo->geometry()));

    // The planet whose picture is brightest under the caption.
    const QRect under = goTo->geometry();
    int brightest = 0;
    double best = -1;
    for (int p = 0; p < PlanetCount; ++p) {
        dialog.cboPlanet()->setCurrentIndex(p);
        const QImage picture = dialog.imgplanet()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x0 = under.left(); x0 <= under.right(); ++x0)
                sum += picture.valid(x0, y) ? qGray(picture.pixel(x0, y)) * qAlpha(picture.pixel(x0, y)) / 255.0 : 0;
        if (sum > best) {
            best = sum;
            brightest = p;
        }
    }
    dialog.cboPlanet()->setCurrentIndex(brightest);
    // (The test means something: that picture is bright there.)
    EXPECT_GT(best / (under.width() * under.height()), 90) << brightest;
    const QImage shot = Grab(dialog).copy(under);
    // Mostly dark behind the words, and the words white.
    const int pixels = shot.width() * shot.height();
    EXPECT_GT(Count(shot, [](QRgb p) { return Grey(p) < 90; }), pixels / 2);
    EXPECT_GT(Count(shot, [](QRgb p) { return Grey(p) > 200; }), 15);

    // The amount box shows a frame before it has the focus.
    dialog.show();
    dialog.cboPlanet()->setFocus();
    ASSERT_FALSE(dialog.Text1()->hasFocus());
    const QRect box = dialog.Text1()->geometry();
    const QImage frame = Grab(dialog);
    int lit = 0;
    for (int x0 = box.left() + 2; x0 < box.right() - 2; ++x0)
        lit += Grey(frame.pixel(x0, box.top())) > 90 && Grey(frame.pixel(x0, box.bottom())) > 90 ? 1 : 0;
    EXPECT_GT(lit, box.width() * 3 / 4);
    int sides = 0;
    for (int y = box.top() + 2; y < box.bottom() - 2; ++y)
        sides += Grey(frame.pixel(box.left(), y)) > 90 && Grey(frame.pixel(box.right(), y)) > 90 ? 1 : 0;
    EXPECT_EQ(sides, box.height() - 5);
    dialog.hide();

    frmWayPaddFuelStop fuel(*x.g);
    ApplyScreenFrame(fuel, ScreenId::WayPaddFuelStop);
    auto* fuelGoTo = fuel.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(fuelGoTo, nullptr);
    EXPECT_EQ(fuelGoTo->geometry(), goTo->geometry());
}

// ---- The shipyard's captions -----------------------------------------------------------------

TEST(ShipyardCaptions, EachModelNameTakesOneLineUnderItsButton)
{
    KESTROV_REQUIRE_GAME_FONTS();
    test::Outfitter x;
    frmShipSales screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::ShipSales);
    QRect previous;
    for (int m = 0; m < ShipModelsForSale; ++m) {
        auto* caption = screen.findChild<QLabel*>(QStringLiteral("lblModel%1").arg(m));
        ASSERT_NE(caption, nullptr) << m;
        SCOPED_TRACE(caption->text().toStdString());
        EXPECT_EQ(caption->text(), x.g->ShipModels[m].Name);
        EXPECT_FALSE(caption->wordWrap());
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width());
        EXPECT_GE(caption->height(), caption->fontMetrics().height());
        // Under its own button, within the window, clear of its neighbour.
        const QRect button = screen.cmdShipType(m)->geometry();
        EXPECT_NEAR(caption->geometry().center().x(), button.center().x(), 1);
        EXPECT_GT(caption->y(), button.bottom());
        EXPECT_TRUE(screen.rect().contains(caption->geometry()));
        if (m > 0) {
            EXPECT_GT(caption->x(), previous.right());
        }
        previous = caption->geometry();
        // Not much smaller than the screen's own text.
        EXPECT_GE(caption->font().pointSizeF(), 7.5);
    }
}
