#include "core/Messages.h"

#include "core/Game.h"
#include "core/Numbers.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace kestrov {

namespace {

const QFont& ViewFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        f.setBold(true);
        return f;
    }();
    return font;
}

const QFont& NavFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(8.25);
        return f;
    }();
    return font;
}

// Prints the text with its top-left corner at (x, y).
void PrintAt(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

} // namespace

void AddMessage(Game& g, const QString& text)
{
    for (int i = 0; i < MessageLines; ++i) {
        if (g.MessageQueue[i].isEmpty()) {
            g.MessageQueue[i] = text;
            return;
        }
    }
    for (int i = 1; i < MessageLines; ++i)
        g.MessageQueue[i - 1] = g.MessageQueue[i];
    g.MessageQueue[MessageLines - 1] = text;
}

void LogMessage(Game& g, const QString& text)
{
    const QString stamped = QStringLiteral("[") + Format(g.GameDate, QStringLiteral("#######.000"))
        + QStringLiteral("] ") + text;
    if (g.NewsLog.empty())
        g.NewsLog.redim(0); // line 0 always exists and stays empty
    g.NewsLog.redimPreserve(g.NewsLogUB() + 1);
    g.NewsLog[g.NewsLogUB()] = stamped;
    AddMessage(g, stamped);
}

void DrawMessages(Game& g)
{
    bool any = false;
    for (int i = 0; i < MessageLines && !any; ++i)
        any = !g.MessageQueue[i].isEmpty();

    if (any) {
        QPainter view(&g.viewBuffer());
        view.setFont(ViewFont());
        view.setPen(QColor(190, 190, 190));
        const bool onMap = g.NavScreenOpen != False16 && !g.NavBuffer.isNull();
        QPainter map;
        if (onMap) {
            map.begin(&g.NavBuffer);
            map.setFont(NavFont());
            map.setPen(QColor(205, 205, 205));
        }
        for (int i = 0; i < MessageLines; ++i) {
            const QString& line = g.MessageQueue[i];
            if (line.isEmpty())
                continue;
            if (onMap)
                PrintAt(map, 10, 10 + 10 * i, line);
            PrintAt(view, g.ViewMargin + 20, g.ViewMargin + 20 + 10 * i, line);
        }
    }

    if (g.DayCountdown == MessageScrollCountdown) {
        for (int i = 1; i < MessageLines; ++i)
            g.MessageQueue[i - 1] = g.MessageQueue[i];
        g.MessageQueue[MessageLines - 1] = QString();
    }
}

} // namespace kestrov
