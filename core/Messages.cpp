#include "core/Messages.h"

#include "core/BufferDrawing.h"
#include "core/Game.h"
#include "core/Numbers.h"

#include <array>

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

std::size_t MessagesOnView(const Game& g, std::span<EdgedText, MessageLines> lines)
{
    std::size_t n = 0;
    for (int i = 0; i < MessageLines; ++i) {
        const QString& line = g.MessagesShown[i];
        if (!line.isEmpty())
            lines[n++] = {&ViewTextFont(), g.ViewMargin + 20, g.ViewMargin + 20 + 10 * i, ViewMessageColour, line, {}};
    }
    return n;
}

void DrawMessages(Game& g)
{
    bool any = false;
    for (int i = 0; i < MessageLines; ++i) {
        // Kept as printed: the daily scroll below moves the queue on.
        g.MessagesShown[i] = g.MessageQueue[i];
        any = any || !g.MessageQueue[i].isEmpty();
    }

    if (any) {
        if (g.NavScreenOpen != False16 && !g.NavBuffer.isNull()) {
            for (int i = 0; i < MessageLines; ++i)
                if (!g.MessageQueue[i].isEmpty())
                    StampText(g.NavBuffer, NavMapFont(), 10, 10 + 10 * i, MapMessageColour, g.MessageQueue[i]);
        }
        // An edge keeps each line readable over a bright planet; all edges
        // go down before any letters, so no line's edge covers the
        // descenders of the line above.
        std::array<EdgedText, MessageLines> lines;
        const std::size_t n = MessagesOnView(g, lines);
        StampEdgedTexts(g.viewBuffer(), std::span(lines).first(n), TextEdgeColour);
    }

    if (g.DayCountdown == MessageScrollCountdown) {
        for (int i = 1; i < MessageLines; ++i)
            g.MessageQueue[i - 1] = g.MessageQueue[i];
        g.MessageQueue[MessageLines - 1] = QString();
    }
}

} // namespace kestrov
