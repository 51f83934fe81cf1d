#pragma once
// The help window: the game's help document (g.HelpFile, beside the
// executable) in a browser window of its own. One instance; F1 and the help
// buttons bring it up again.

#include <QWidget>

class QTextBrowser;

namespace kestrov {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the document (a note when it is missing) and shows the window.
    void open(const QString& file);
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
};

} // namespace kestrov
