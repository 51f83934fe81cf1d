#pragma once
// frmNewsDesk ("News"): the whole news log, oldest line at the top. A fixed,
// centred dialog filled each time it is shown; the close button is both the
// default and the cancel button.

#include <QDialog>

class QListWidget;

namespace kestrov {

class Game;
class PictureButton;

class frmNewsDesk : public QDialog {
    Q_OBJECT
public:
    explicit frmNewsDesk(Game& g, QWidget* parent = nullptr);

    // Form_Activate: every log line that is not empty or only blanks.
    void Form_Activate();

    QListWidget* List1() const { return list_; }
    PictureButton* cmdClose() const { return close_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Game& g_;
    QListWidget* list_;
    PictureButton* close_;
    bool activated_ = false;
};

} // namespace kestrov
