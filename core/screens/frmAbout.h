#pragma once
// frmAbout, the about box: a fixed black dialog without control box, the
// title "'Kestrovan' Beta", the credits and an OK picture button that is
// both the default and the cancel button. Created for each display.

#include "core/screens/ScreenTable.h"

#include <QDialog>

namespace kestrov {

class PictureButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const ScreenContext& ctx);

    // PlaySound(7), then the box closes.
    void cmdOK_Click();
    PictureButton* cmdOK() const { return cmdOK_; }

public slots:
    void reject() override; // Esc: the cancel button

private:
    ScreenContext ctx_;
    PictureButton* cmdOK_;
};

} // namespace kestrov
