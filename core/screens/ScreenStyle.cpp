/*
 * Sets up the program's look: a black palette, a Fusion-based proxy style with its own check box
 * and option button indicators, and a style sheet, all installed on the application by
 * InstallGameLook. It also gives screens helpers to build and fit their widgets: centring on or
 * filling the primary screen, check boxes holding 0, 1 or 2, clickable labels and labels whose
 * text is shortened to fit. It sizes tree view columns to their widest texts and paints a text
 * button from the art palette.
 */
#include "core/screens/ScreenStyle.h"

#include "core/GameFonts.h"
#include "resources/ArtStyle.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeView>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace kestrov {

void UseBlackScreen(QWidget* widget)
{
    // Without auto-fill the widget does not paint its palette's window colour, and the black would
    // not show.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(pal);
}

QFont ScreenFont(double points, bool bold, bool italic)
{
    return GameFont(GameFace::Arial, points, bold, italic);
}

QFont ScreenFontPixels(int pixels, bool bold)
{
    return GameFontPixels(GameFace::Arial, pixels, bold);
}

void CentreOnScreen(QWidget* window)
{
    // Left is half the screen's width less half the window's (its frame
    // included), top likewise.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize size = window->frameGeometry().size();
        // Example: a 1920 by 1080 screen and a 400 by 300 frame put the window at 760, 390, offset
        // by the screen's own origin.
        window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
}

QRect FillScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window still gets an 800 by 600 area at the origin, and the
    // caller is told which area was used.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    window->setGeometry(area);
    return area;
}

void SetCheck(QCheckBox* box, std::int16_t value)
{
    // The blocker keeps the new state from reaching the box's handlers, as if the player had
    // clicked.
    const QSignalBlocker block(box);
    // Only a box set to 2 is tristate, so clicking cycles through the greyed state only on such a
    // box.
    box->setTristate(value == 2);
    switch (value) {
    case 0: box->setCheckState(Qt::Unchecked); break;
    case 1: box->setCheckState(Qt::Checked); break;
    // Any value other than 0 and 1 shows the greyed state.
    default: box->setCheckState(Qt::PartiallyChecked); break;
    }
}

std::int16_t CheckValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    // Values 0, 1 and 2 come back unchanged from SetCheck through CheckValue.
    default: return 2;
    }
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    QPalette pal = box->palette();
    // The Disabled group is left alone, so a greyed box keeps the palette's disabled text colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, Qt::white);
    box->setPalette(pal);
    return box;
}

ClickLabel::ClickLabel(QWidget* parent, const QString& text) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Remembers whether the press was with the left button, so a release counts only after a left
    // press on this label.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release inside the label; sliding off before the
    // release gives none.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

namespace {

// Gives the label its text colour, and bold text in the font it inherits
// when asked.
template <typename Label>
Label* Dress(Label* label, const QColor& colour, bool bold)
{
    // Only the text colour changes; the background stays as inherited.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace

QLabel* NewScreenLabel(QWidget* parent, const QString& text, const QColor& colour, bool bold)
{
    return Dress(new QLabel(text, parent), colour, bold);
}

QLabel* NewScreenLabel(QWidget* parent, const QString& text, const QRect& at, const QColor& colour, bool bold)
{
    QLabel* label = NewScreenLabel(parent, text, colour, bold);
    label->setGeometry(at);
    return label;
}

ClickLabel* NewClickLabel(QWidget* parent, const QString& text, const QColor& colour, bool bold)
{
    return Dress(new ClickLabel(parent, text), colour, bold);
}

void SetFittedText(QLabel* label, const QString& text)
{
    // The full text and the width it was fitted to are kept as properties on the label, because
    // the label's own text holds only the shortened form.
    static const char* const FullText = "fullText";
    static const char* const FittedWidth = "fittedWidth";
    const int width = label->contentsRect().width();
    const QVariant shown = label->property(FullText);
    // The same text at the same width needs no work. A new width, after a resize for instance,
    // shortens the text again from the full form.
    if (shown.isValid() && shown.toString() == text && label->property(FittedWidth).toInt() == width)
        return;
    label->setProperty(FullText, text);
    label->setProperty(FittedWidth, width);
    // Shortened at the right in the label's own font, so a long name in a narrow label ends in
    // "…".
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
}

namespace {

// What both ways of fitting columns share: no horizontal scroll bar, texts
// cut with "…", no stretched last section. Returns the header.
QHeaderView* PrepareColumns(QTreeView* view)
{
    QHeaderView* header = view->header();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextElideMode(Qt::ElideRight);
    header->setStretchLastSection(false);
    // 24 pixels is the floor that any column, and the share of a shortened column, falls back to.
    header->setMinimumSectionSize(24);
    return header;
}

} // namespace

void FitColumns(QTreeView* view, int elided)
{
    QHeaderView* header = PrepareColumns(view);
    // The elided column stretches into the space left over; every other column sizes to its
    // contents.
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == elided ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

namespace {

// The width a cell of `view` needs for `text` in the view's font, with an
// icon of the view's icon size when asked, as its delegate lays a cell out.
int CellWidth(const QTreeView& view, const QString& text, bool icon)
{
    // The option mirrors what the view's delegate sets, so the style measures text and icon with
    // the same margins it uses when painting.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (icon) {
        // A view without a valid icon size is measured with a 16 by 16 icon.
        const QSize size = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = size;
        option.decorationPosition = QStyleOptionViewItem::Left;
    }
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}

// The width the columns of `view` may take: inside its frame, a vertical
// scroll bar's room kept free.
int ListRoom(const QTreeView& view)
{
    // Example: a view 400 wide with a 1-pixel frame and a 16-pixel scroll bar leaves 382 for its
    // columns. The scroll bar's room is kept whether it shows or not.
    return view.width() - 2 * view.frameWidth()
           - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
}

} // namespace

void FitColumns(QTreeView* view, int elided, const QList<QStringList>& widest)
{
    // Polishing first gives the view and header their style and font before anything is measured.
    view->ensurePolished();
    QHeaderView* header = PrepareColumns(view);
    header->ensurePolished();
    // A header that sorts keeps room for its sort arrow, shown or not.
    const bool arrowShown = header->isSortIndicatorShown();
    // Only a clickable header is measured with its arrow showing; the setting it had before is put
    // back once measuring is done.
    if (header->sectionsClickable())
        header->setSortIndicatorShown(true);
    constexpr int Slack = 2; // a pixel each side, so no text meets the column's edge
    QList<int> widths;
    for (int column = 0; column < header->count(); ++column) {
        // The header's own size hint is the floor, so a column is never narrower than its title.
        int width = header->sectionSizeHint(column);
        // Columns past the end of widest keep the header hint alone; only column 0 is measured
        // with an icon.
        if (column < widest.size())
            for (const QString& text : widest[column])
                width = std::max(width, CellWidth(*view, text, column == 0) + Slack);
        widths << width;
    }
    header->setSortIndicatorShown(arrowShown);
    if (elided >= 0 && elided < widths.size()) {
        int room = ListRoom(*view);
        for (int column = 0; column < widths.size(); ++column)
            if (column != elided)
                room -= widths[column];
        // Example: with room 382 and the other columns 120 and 100, the elided column gets 162. If
        // the others take more than the room, it gets the header's 24-pixel minimum.
        widths[elided] = std::max(room, header->minimumSectionSize());
    }
    for (int column = 0; column < widths.size(); ++column) {
        // Interactive mode keeps the widths set here and lets the player drag them later.
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, widths[column]);
    }
}

void FitColumnsWithin(QTreeView* view, const QList<QStringList>& widest, const QList<int>& shortened)
{
    // Every column as wide as its widest text first; then the shortened ones
    // share what the others leave, the narrowest served first.
    FitColumns(view, -1, widest);
    QHeaderView* header = view->header();
    const int count = header->count();
    QList<int> widths;
    for (int column = 0; column < count; ++column)
        widths << header->sectionSize(column);
    int room = ListRoom(*view);
    QList<int> sharing;
    for (int column = 0; column < count; ++column) {
        if (shortened.contains(column))
            sharing << column;
        else
            room -= widths[column];
    }
    // Serving the narrowest first lets a narrow column take less than its share and leave the rest
    // to the wider ones.
    std::sort(sharing.begin(), sharing.end(), [&](int a, int b) { return widths[a] < widths[b]; });
    for (qsizetype i = 0; i < sharing.size(); ++i) {
        // Example: room 300 shared by columns needing 60, 200 and 250. The first gets 60 (share
        // 100), leaving 240; the second gets 120 (share 120), leaving 120; the third gets 120.
        const int share = std::max(room, 0) / static_cast<int>(sharing.size() - i);
        const int column = sharing[i];
        // Never below the header's minimum, even with no room left, so the columns can then run
        // past the view's width.
        widths[column] = std::max(std::min(widths[column], share), header->minimumSectionSize());
        room -= widths[column];
    }
    // Only the shortened columns are resized; the others keep the widths FitColumns gave them.
    for (int column : sharing)
        header->resizeSection(column, widths[column]);
}

void PutOnDarkPlate(QLabel* label)
{
    constexpr int Padding = 4;
    // The background is black at alpha 180 of 255, so the scene behind shows faintly; padding
    // applies left and right only.
    label->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: rgba(0, 0, 0, 180); "
                                        "border-radius: 3px; padding: 0px %1px; }")
                             .arg(Padding));
    // Polishing applies the style sheet now, so the font metrics below come from the font it sets.
    label->ensurePolished();
    const QRect at = label->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    // Shrinks the label to its text plus padding and 2 pixels to spare, never beyond its old size,
    // so the plate hugs the text.
    const int width = std::min(at.width(), metrics.horizontalAdvance(label->text()) + 2 * Padding + 2);
    const int height = std::min(at.height(), metrics.height() + 4);
    const Qt::Alignment align = label->alignment();
    // Centred by default; right or left alignment pins the plate to that edge of the old
    // rectangle. It is always centred vertically.
    int x = at.x() + (at.width() - width) / 2;
    if (align & Qt::AlignRight)
        x = at.x() + at.width() - width;
    else if (align & Qt::AlignLeft)
        x = at.x();
    label->setGeometry(x, at.y() + (at.height() - height) / 2, width, height);
}

// ---- The text button --------------------------------------------------------------------

TextButton::TextButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover); // repainted as the mouse comes and goes
}

QSize TextButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // Example: text 60 by 14 gives a button 84 by 26; the height is never below 26.
    return {text.width() + 24, std::max(26, text.height() + 12)};
}

QSize TextButton::minimumSizeHint() const
{
    // The same as sizeHint, so a layout never squeezes the button below its text.
    return sizeHint();
}

void TextButton::paintEvent(QPaintEvent*)
{
    namespace pal = art::pal;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool enabled = isEnabled();
    // A checked button is drawn pressed, as a held one is; a disabled one never is.
    const bool down = enabled && (isDown() || isChecked());
    const bool over = enabled && underMouse();
    // The half-pixel inset puts the 1-pixel pen on whole pixels, so the antialiased edge stays
    // sharp.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal Radius = 3.0;

    // The plate: lit from above when raised, shaded from above when sunk.
    QLinearGradient face(plate.topLeft(), plate.bottomLeft());
    if (!enabled) {
        face.setColorAt(0, pal::Void);
        face.setColorAt(1, pal::Void);
    } else if (down) {
        face.setColorAt(0, pal::Void);
        face.setColorAt(1, art::Mix(pal::Gunmetal, pal::AmberDeep, 0.25));
    } else {
        face.setColorAt(0, over ? pal::SteelDark : pal::Gunmetal);
        face.setColorAt(1, pal::Void);
    }
    // The edge colour goes by disabled first, then pressed, then hovered, then resting.
    const QColor edge = !enabled ? pal::SteelDark : down ? pal::Amber : over ? pal::SteelLight : pal::Steel;
    p.setPen(QPen(edge, 1.0));
    p.setBrush(face);
    p.drawRoundedRect(plate, Radius, Radius);
    if (enabled && !down) {
        // The light's rim along the top.
        p.setPen(QPen(art::WithAlpha(pal::SteelLight, 0.35), 1.0));
        p.drawLine(QPointF(plate.left() + Radius, plate.top() + 1.0), QPointF(plate.right() - Radius, plate.top() + 1.0));
    }
    if (hasFocus()) {
        p.setPen(QPen(pal::Amber, 1.0));
        p.setBrush(Qt::NoBrush);
        // The focus ring sits 2 pixels inside the plate, with its radius reduced by one to match.
        p.drawRoundedRect(plate.adjusted(2, 2, -2, -2), Radius - 1, Radius - 1);
    }

    p.setFont(font());
    p.setPen(enabled ? QColor(Qt::white) : QColor(128, 128, 128));
    // While pressed, the text moves one pixel down and right, so the button looks pushed in.
    const QRect words = down ? rect().translated(1, 1) : rect();
    p.drawText(words, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

namespace {

const QColor Grey(128, 128, 128);
const QColor DarkGrey(48, 48, 48);
const QColor Selection(0, 64, 160);

// The program's style: the Fusion style everywhere (the same on every
// desktop), with access-key letters underlined at all times and check boxes
// and option buttons that show their state plainly on black.
class GameStyle final : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style it is given.
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Returning 1 underlines access keys on every widget at all times, not only while Alt is
        // held.
        if (hint == SH_UnderlineShortcut)
            return 1;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0; // message box buttons carry their words only
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
            // The proxy draws both indicators itself; every other element is Fusion's.
            drawIndicator(element == PE_IndicatorRadioButton, *option, *painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // A white outline on black; a white tick or dot when set, a grey square
    // when greyed.
    static void drawIndicator(bool radio, const QStyleOption& option, QPainter& painter)
    {
        const bool enabled = option.state & State_Enabled;
        const QColor ink = enabled ? QColor(Qt::white) : Grey;
        // The 1.5-pixel inset keeps the 1-pixel outline inside the indicator's rectangle and on
        // pixel centres.
        const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ink, 1.0));
        // A sunken indicator, one being pressed, is filled dark grey.
        painter.setBrush(option.state & State_Sunken ? DarkGrey : QColor(Qt::black));
        if (radio) {
            painter.drawEllipse(box);
            if (option.state & State_On) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(ink);
                // An inset of 28% on each side leaves a dot 44% of the circle's width.
                const qreal inset = box.width() * 0.28;
                painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
            }
        } else {
            painter.drawRect(box);
            if (option.state & State_On) {
                QPainterPath tick;
                // The tick's points are fractions of the box, so the tick scales with the
                // indicator's size.
                tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.5);
                tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.75);
                tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.22);
                painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(tick);
            } else if (option.state & State_NoChange) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Grey);
                // An inset of 25% on each side gives a grey square half the box's width.
                const qreal inset = box.width() * 0.25;
                painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
            }
        }
        // restore undoes the pen, brush and antialiasing, so the drawing that follows is
        // unaffected.
        painter.restore();
    }
};

} // namespace

QPalette GamePalette()
{
    QPalette pal;
    // Active and Inactive get the same colours, so a window looks the same with or without the
    // focus; Disabled differs only in grey text and a grey highlight.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool enabled = group != QPalette::Disabled;
        const QColor text = enabled ? QColor(Qt::white) : Grey;
        pal.setColor(group, QPalette::Window, Qt::black);
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::Base, Qt::black);
        pal.setColor(group, QPalette::AlternateBase, QColor(16, 16, 16));
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::PlaceholderText, Grey);
        pal.setColor(group, QPalette::Button, DarkGrey);
        pal.setColor(group, QPalette::ButtonText, text);
        pal.setColor(group, QPalette::BrightText, Qt::white);
        pal.setColor(group, QPalette::Light, QColor(112, 112, 112));
        pal.setColor(group, QPalette::Midlight, QColor(80, 80, 80));
        pal.setColor(group, QPalette::Mid, QColor(64, 64, 64));
        pal.setColor(group, QPalette::Dark, QColor(32, 32, 32));
        pal.setColor(group, QPalette::Shadow, Qt::black);
        // A disabled view shows its selection in dark grey instead of blue.
        pal.setColor(group, QPalette::Highlight, enabled ? Selection : DarkGrey);
        pal.setColor(group, QPalette::HighlightedText, text);
        pal.setColor(group, QPalette::ToolTipBase, Qt::black);
        pal.setColor(group, QPalette::ToolTipText, Qt::white);
        pal.setColor(group, QPalette::Link, QColor(128, 192, 255));
        pal.setColor(group, QPalette::LinkVisited, QColor(192, 160, 255));
    }
    return pal;
}

QString GameStyleSheet()
{
    // What the palette cannot reach: the tool tip's own palette, the
    // frames of lists, which Fusion draws in a shade of the (black) window,
    // and the frame of a text box, which must show before it has the focus.
    return QStringLiteral("QToolTip { color: white; background-color: black; border: 1px solid #808080; }\n"
                          "QAbstractItemView { border: 1px solid #606060; }\n"
                          "QLineEdit { color: white; background-color: black; border: 1px solid #808080; "
                          "padding: 1px 2px; }\n"
                          "QLineEdit:focus { border-color: #ffa630; }\n"
                          "QLineEdit:disabled { color: #808080; border-color: #404040; }\n");
}

void InstallGameLook(QApplication& application)
{
    application.setStyle(new GameStyle); // the application takes it
    // The palette is set after the style, since setting a style can reset the application palette.
    application.setPalette(GamePalette());
    application.setStyleSheet(GameStyleSheet());
    // 8.25 points becomes the default font of every widget that sets none of its own.
    application.setFont(ScreenFont(8.25));
}

} // namespace kestrov
