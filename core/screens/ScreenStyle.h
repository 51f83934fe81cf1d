#pragma once
// The look every screen of the game shares, in one place: black windows with
// white text, and check boxes that mirror a game value of 0 (unticked),
// 1 (ticked) or 2 (greyed), as the options and pause dialogs keep them.

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QApplication;
class QTreeView;

namespace kestrov {

// A window's border, by the kind of screen (each screen's row in the screen
// table, core/screens/ScreenTable.h, names its kind).
enum class WindowKind {
    FullScreen,        // borderless and maximised: menu, splash, cockpit
    Dialog,            // a fixed dialog: title and close box, stays above its owner
    ToolWindow,        // a small tool window over its owner: title and close box
    MinimisableDialog, // a dialog that can be minimised (the pause dialog)
    Window,            // a sizable window of its own (help)
};

// Black background (painted by the widget) and white text.
void UseBlackScreen(QWidget* widget);

// The screens' text: the game's Arial (core/GameFonts.h names its family) at
// a size in points, or in pixels where text must fit a pixel grid.
QFont ScreenFont(double points, bool bold = false, bool italic = false);
QFont ScreenFontPixels(int pixels, bool bold = false);

// Centres the window, its frame included, on the primary screen.
void CentreOnScreen(QWidget* window);

// Covers the primary screen with the window; returns the screen's rectangle
// (800 x 600 without a screen).
QRect FillScreen(QWidget* window);

// A check box in the game's look: its caption white on the black it stands
// on (greyed when the box is disabled).
QCheckBox* NewCheckBox(QWidget* parent, const QString& text = QString());

// Shows the value on the box without running its click handler.
void SetCheck(QCheckBox* box, std::int16_t value);

// The value the box shows: 0 unticked, 1 ticked, 2 greyed.
std::int16_t CheckValue(const QCheckBox* box);

// A text or picture that acts as a button: the pointing hand over it, and
// clicked() when the left button, pressed on it, is let go over it (the
// mouse then goes on to the widget below, as for any label).
// Where a clickable picture differs, it says so: the casino's levers and
// coin slots (ClickablePicture) act on the press itself; the fleet screens'
// ClickPicture also answers the right button's press, and it and the
// cockpit's controls (CockpitControl) keep the arrow; the planet's store
// fronts (StoreFrontBox) carry their store's name.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent, const QString& text = QString());

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A clickable label in the given text colour, bold when asked, as
// NewScreenLabel makes them.
ClickLabel* NewClickLabel(QWidget* parent, const QString& text, const QColor& colour = Qt::white, bool bold = false);

// A label in the given text colour (white by default), bold when asked, in
// the font it inherits.
QLabel* NewScreenLabel(QWidget* parent, const QString& text, const QColor& colour = Qt::white, bool bold = false);
// The same label placed at `at`, in its parent's coordinates.
QLabel* NewScreenLabel(QWidget* parent, const QString& text, const QRect& at, const QColor& colour = Qt::white,
                       bool bold = false);

// Shows a text on a label whose size the layout fixes: whole where it fits,
// else cut at the end with "…" (never clipped mid-letter). Showing the text
// it already shows costs nothing.
void SetFittedText(QLabel* label, const QString& text);

// A list view's columns sized to their content, headers included, within the
// view's width: the `elided` column takes the room the others leave and cuts
// its texts with "…"; there is no horizontal scroll bar.
void FitColumns(QTreeView* view, int elided);

// A list view's columns sized once, to the widest text each can hold: its
// header and the texts `widest[column]` (the first column also leaves room
// for the rows' icons at the view's icon size), so the columns stay where
// they are as rows come and go. The `elided` column (-1 for none) takes the
// room the others leave, a vertical scroll bar's room kept free; without
// one, the room right of the last column stays empty. A text wider than its
// column is cut with "…"; there is no horizontal scroll bar. Call it once
// the view has its size, font and icon size.
void FitColumns(QTreeView* view, int elided, const QList<QStringList>& widest);

// The columns sized once to the widest text each holds, as FitColumns
// measures them, kept inside the view's width with a vertical scroll bar's
// room free. When they are too wide together, the `shortened` columns give
// up the room: each keeps what it needs up to an equal share of what the
// other columns leave (a narrow one's unused share goes to the wider ones),
// and a text wider than its column is cut with "…". The other columns always
// show their texts whole. Call it once the view has its size, font and icon
// size.
void FitColumnsWithin(QTreeView* view, const QList<QStringList>& widest, const QList<int>& shortened);

// A caption printed over a picture: white on a dark translucent plate just
// large enough for its text, so it reads on a bright picture too. The text
// keeps its place: the label shrinks toward the edge its alignment names.
void PutOnDarkPlate(QLabel* label);

// The game's command button that shows its words (where a screen has no
// picture for a button): a dark plate with a steel edge and white words,
// like the picture buttons beside it. The focus shows as an amber ring, a
// press sinks the plate and lights its edge, the mouse over it brightens
// it, and a disabled one is greyed.
class TextButton : public QPushButton {
    Q_OBJECT
public:
    explicit TextButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The game's look for the whole program, set once when the program starts:
// the black palette that every window, list, table and message box takes,
// a small style sheet for what a palette does not reach (tool tips, list
// frames, text boxes framed whether they have the focus or not), check
// boxes and option buttons drawn white on black, access keys always
// underlined, and Arial 8.25 pt (ScreenFont) for every widget that names no
// font of its own.
void InstallGameLook(QApplication& application);

// The palette of the game's look: black windows and lists, white text, a
// blue selection.
QPalette GamePalette();

// The style sheet set with the palette.
QString GameStyleSheet();

} // namespace kestrov
