#pragma once
// A GameUi for tests: records every message box and opened screen, and
// answers questions from a script (default: Ok / Yes).
#include "core/GameUi.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace kestrov::test {

class RecordingUi final : public GameUi {
public:
    QStringList messages;               // texts of the message boxes shown
    std::vector<ScreenId> screens;      // screens opened, in order
    std::deque<MsgResult> answers;      // answers to give, in order
    int doEventsCalls = 0;
    double now = 45000.0;

    MsgResult MessageBox(const QString& text, MsgButtons buttons) override
    {
        messages << text;
        if (!answers.empty()) {
            const MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
    }
    void OpenScreen(ScreenId screen) override { screens.push_back(screen); }
    void DoEvents() override { ++doEventsCalls; }
    double Now() override { return now; }
};

} // namespace kestrov::test
