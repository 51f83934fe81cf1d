#pragma once
// The help window: the game's help document (g.HelpFile, beside the
// executable) in a browser window of its own. One instance; F1 and the help
// buttons bring it up again at a readable size on the screen of the window
// they were pressed on: beside that window when there is room, else centred
// on the screen. Never modal: opened over a modal dialog it belongs to that
// dialog, so both stay usable.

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
    // The size it opens at on a screen's free area: DesignSize, or nine
    // tenths of the area each way where that is less (room for the frame).
    static constexpr QSize DesignSize{720, 600};
    static QSize OpeningSize(const QRect& screen);
    // Where a window of this size goes for a caller's frame on a screen's
    // free area: right of the caller, else left of it, at its full size;
    // centred on the screen where neither side has room or there is no
    // caller. Never off the screen or larger than it.
    static QRect Placement(const QRect& caller, QSize size, const QRect& screen);
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
};

} // namespace kestrov
