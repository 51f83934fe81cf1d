#pragma once
// frmStart, the splash screen: black, borderless and maximised, the title
// picture in the middle, "Loading" at the top left, and the progress bar
// that the game start shows and steps. It mirrors g.Splash (core/ShellState.h):
// a rule writes the record, then refresh() shows it.

#include "core/screens/ScreenTable.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace kestrov {


class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(const ScreenContext& ctx);

    // Shows the splash maximised with the hourglass pointer.
    void showSplash();
    // Centres the two title images in the window.
    void centreTitles();
    // Mirrors g.Splash (wait text, progress bar) and repaints at once.
    void refresh();

    QLabel* imgTitle(int index) const { return imgTitle_[index]; }
    QLabel* lblWait() const { return lblWait_; }
    QProgressBar* ProgressBar1() const { return progress_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ScreenContext ctx_;
    QLabel* imgTitle_[2];
    QLabel* lblWait_;
    QProgressBar* progress_;
};

} // namespace kestrov
