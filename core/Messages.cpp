#include "core/Messages.h"

#include "core/Game.h"
#include "core/Numbers.h"

namespace kestrov {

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

} // namespace kestrov
