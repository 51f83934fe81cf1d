#include "core/Messages.h"

#include "core/BufferDrawing.h"
#include "core/Game.h"
#include "core/Numbers.h"

namespace kestrov {

namespace {
constexpr QRgb ViewMessageColour = 0xFFBEBEBE; // RGB(190, 190, 190)
constexpr QRgb MapMessageColour = 0xFFCDCDCD;  // RGB(205, 205, 205)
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

QString DateStamp(const Game& g)
{
    return QLatin1Char('[') + Format(g.GameDate, QStringLiteral("#######.000")) + QLatin1Char(']');
}

void LogMessage(Game& g, const QString& text)
{
    const QString stamped = DateStamp(g) + QLatin1Char(' ') + text;
    if (g.NewsLog.empty())
        g.NewsLog.redim(0); // line 0 always exists and stays empty
    if (g.NewsLog.size() < MaxNewsLogLines) {
        g.NewsLog.redimPreserve(g.NewsLogUB() + 1);
    } else {
        // A full log lets its oldest line go.
        for (std::int32_t i = 1; i < g.NewsLogUB(); ++i)
            g.NewsLog[i] = std::move(g.NewsLog[i + 1]);
    }
    g.NewsLog[g.NewsLogUB()] = stamped;
    AddMessage(g, stamped);
}

void DrawMessages(Game& g)
{
    bool any = false;
    for (int i = 0; i < MessageLines && !any; ++i)
        any = !g.MessageQueue[i].isEmpty();

    if (any) {
        const bool onMap = g.NavScreenOpen != False16 && !g.NavBuffer.isNull();
        for (int i = 0; i < MessageLines; ++i) {
            const QString& line = g.MessageQueue[i];
            if (line.isEmpty())
                continue;
            if (onMap)
                StampText(g.NavBuffer, NavMapFont(), 10, 10 + 10 * i, MapMessageColour, line);
            // An edge keeps the line readable over a bright planet.
            StampEdgedText(g.viewBuffer(), ViewTextFont(), g.ViewMargin + 20, g.ViewMargin + 20 + 10 * i,
                           ViewMessageColour, TextEdgeColour, line);
        }
    }

    if (g.DayCountdown == MessageScrollCountdown) {
        for (int i = 1; i < MessageLines; ++i)
            g.MessageQueue[i - 1] = g.MessageQueue[i];
        g.MessageQueue[MessageLines - 1] = QString();
    }
}

} // namespace kestrov
