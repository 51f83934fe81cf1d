#pragma once
// frmNewsDesk ("News"): the whole news log, oldest line at the top. A fixed,
// centred dialog filled each time it is shown; the close button is both the
// default and the cancel button.

#include "core/screens/ScreenKit.h"

class QListWidget;

namespace kestrov {

class Game;
class PictureButton;

class frmNewsDesk : public GameDialog {
    Q_OBJECT
public:
    explicit frmNewsDesk(Game& g, QWidget* parent = nullptr);

    // Form_Activate: every log line that is not empty or only blanks.
    void Form_Activate() override;

    QListWidget* List1() const { return list_; }
    PictureButton* cmdClose() const { return close_; }

private:
    Game& g_;
    QListWidget* list_;
    PictureButton* close_;
};

} // namespace kestrov
