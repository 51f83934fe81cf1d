#pragma once
// The help window: the game's help document (g.HelpFile, beside the
// executable) in a browser window of its own. One instance; F1 and the help
// buttons bring it up again, beside the window they were pressed on (or
// centred on it when there is no room beside it), never modal: opened over
// a modal dialog it belongs to that dialog, so both stay usable.

#include <QWidget>

class QTextBrowser;

namespace kestrov {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Loads the document (a note when it is missing) and shows the window
    // beside the caller (or centred on the screen when there is none).
    void open(const QString& file, const QWidget* caller = nullptr);
    // Where a window of this size goes for a caller's frame on a screen's
    // free area: right of the caller, else left of it; where neither side has
    // room, narrower (down to MinimumWidth) at the edge of the side with more
    // room. Centred on the screen without a caller; never off it or larger.
    static constexpr int MinimumWidth = 360;
    static QRect Placement(const QRect& caller, QSize size, const QRect& screen);
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
};

} // namespace kestrov
