#include "core/screens/ScreenStyle.h"

#include "core/GameFonts.h"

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

namespace kestrov {

void UseBlackScreen(QWidget* widget)
{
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
        window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
}

QRect FillScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    window->setGeometry(area);
    return area;
}

void SetCheck(QCheckBox* box, std::int16_t value)
{
    const QSignalBlocker block(box);
    box->setTristate(value == 2);
    switch (value) {
    case 0: box->setCheckState(Qt::Unchecked); break;
    case 1: box->setCheckState(Qt::Checked); break;
    default: box->setCheckState(Qt::PartiallyChecked); break;
    }
}

std::int16_t CheckValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
    }
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    QPalette pal = box->palette();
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
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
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

ClickLabel* NewClickLabel(QWidget* parent, const QString& text, const QColor& colour, bool bold)
{
    return Dress(new ClickLabel(parent, text), colour, bold);
}

void SetFittedText(QLabel* label, const QString& text)
{
    static const char* const FullText = "fullText";
    static const char* const FittedWidth = "fittedWidth";
    const int width = label->contentsRect().width();
    const QVariant shown = label->property(FullText);
    if (shown.isValid() && shown.toString() == text && label->property(FittedWidth).toInt() == width)
        return;
    label->setProperty(FullText, text);
    label->setProperty(FittedWidth, width);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
}

void FitColumns(QTreeView* view, int elided)
{
    QHeaderView* header = view->header();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextElideMode(Qt::ElideRight);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(24);
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == elided ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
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
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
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
        const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ink, 1.0));
        painter.setBrush(option.state & State_Sunken ? DarkGrey : QColor(Qt::black));
        if (radio) {
            painter.drawEllipse(box);
            if (option.state & State_On) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(ink);
                const qreal inset = box.width() * 0.28;
                painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
            }
        } else {
            painter.drawRect(box);
            if (option.state & State_On) {
                QPainterPath tick;
                tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.5);
                tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.75);
                tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.22);
                painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(tick);
            } else if (option.state & State_NoChange) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Grey);
                const qreal inset = box.width() * 0.25;
                painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
            }
        }
        painter.restore();
    }
};

} // namespace

QPalette GamePalette()
{
    QPalette pal;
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
    // What the palette cannot reach: the tool tip's own palette, and the
    // frames of lists, which Fusion draws in a shade of the (black) window.
    return QStringLiteral("QToolTip { color: white; background-color: black; border: 1px solid #808080; }\n"
                          "QAbstractItemView { border: 1px solid #606060; }\n");
}

void InstallGameLook(QApplication& application)
{
    application.setStyle(new GameStyle); // the application takes it
    application.setPalette(GamePalette());
    application.setStyleSheet(GameStyleSheet());
    application.setFont(ScreenFont(8.25));
}

} // namespace kestrov
