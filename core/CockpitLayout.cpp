#include "core/CockpitLayout.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Settings.h"

namespace kestrov {

void LayoutCockpit(Game& g)
{
    CockpitLayoutRecord& layout = g.CockpitLayout;
    const DisplayInfo display = g.ui().Display();
    const int screenHeight = display.height;
    // The cockpit is maximised: as wide and high as the screen until the
    // window says otherwise.
    const int formWidth = layout.FormWidth > 0 ? layout.FormWidth : display.width;
    const int formHeight = layout.FormHeight > 0 ? layout.FormHeight : display.height;

    // The largest viewport the screen allows.
    g.ViewportMax = screenHeight;
    if (g.ViewportMax < SmallScreenHeight) {
        g.ViewportMax = SmallViewport;
        g.ScreenTooSmall = True16;
        OptDrawClick(g, 0); // solid, and the player may not choose otherwise
        g.options.DrawOptionsEnabled = false;
    }
    const bool solid = g.DrawSolid != False16;
    const bool small = g.ScreenTooSmall != False16;
    if (solid && !small)
        g.ViewportMax = SolidViewport;

    // The viewport, at the top left.
    const int side = g.ViewportMax;
    layout.scr = QRect(0, 0, side, side);
    layout.lblViewPort = PlainText(side);
    g.ViewportSize = side;

    // The labels of the stretched presentation.
    layout.ZoomLabelsVisible = !solid;

    // The cash labels at the bottom of the panel, the zoom row above them.
    // The panel is as high as the window, which a desktop's bars can make
    // shorter than the screen.
    layout.lblCashTop = formHeight - CockpitDesign::lblCashHeight - 3;
    layout.lblCashLTop = formHeight - CockpitDesign::lblCashLHeight - 6;
    layout.ZoomRowTop = layout.lblCashLTop - CockpitDesign::ZoomRowAboveCash;

    layout.picGTS = QRect(layout.PanelLeft ? 0 : formWidth - CockpitDesign::PanelWidth, 0,
                          CockpitDesign::PanelWidth, formHeight);

    // With the panel at the left the viewport moves to the right edge.
    if (!layout.PanelLeft)
        return;
    const int v = layout.scr.width();
    if (small) {
        layout.scr.moveTo(formWidth - v - 20, 40);
    } else {
        layout.scr.moveTo(formWidth - v, 1);
        if (solid)
            layout.scr.moveTo(formWidth - v - 4, 0);
    }
}

void AlignSidePanel(Game& g, int value)
{
    if (value != 0 && value != 1)
        return;
    g.CockpitLayout.PanelLeft = value == 1;
    LayoutCockpit(g);
}

void CockpitResized(Game& g, int width, int height)
{
    g.CockpitLayout.FormWidth = width;
    g.CockpitLayout.FormHeight = height;
    LayoutCockpit(g);
}

} // namespace kestrov
