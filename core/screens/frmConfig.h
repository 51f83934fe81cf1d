#pragma once
// frmConfig, the options dialog ("Preferences"). Its controls edit the live
// Options record (g.options) that the rules read; the rules of the dialog
// (core/Settings.h) may change the record too, and refresh() mirrors it back.
// The dialog is never unloaded: OK, Esc and the close box only hide it.

#include "core/screens/ScreenTable.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace kestrov {

class PictureButton;

class frmConfig : public QDialog {
    Q_OBJECT
public:
    explicit frmConfig(const ScreenContext& ctx);

    // Mirrors g.options into the controls (no handler runs).
    void refresh();

    // Event handlers.
    void Form_Activate();
    void ChkWsize_Click();
    void optDraw_Click(int index);
    void cmdConfig_Click();
    void cmdHelp_Click();

    QRadioButton* optSpeed(int i) const { return optSpeed_[i]; }
    QSlider* sldSpeed() const { return sldSpeed_; }
    QCheckBox* chkSFX() const { return chkSFX_; }
    QCheckBox* chkWsize() const { return chkWsize_; }
    QRadioButton* optDraw(int i) const { return optDraw_[i]; }
    QCheckBox* chkQuickTurn() const { return chkQuickTurn_; }
    QCheckBox* chkBigPlanets() const { return chkBigPlanets_; }
    PictureButton* cmdConfig() const { return cmdConfig_; }
    PictureButton* cmdHelp() const { return cmdHelp_; }

public slots:
    void reject() override; // Esc: the cancel button

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenContext ctx_;
    QGroupBox* frame1_;
    QRadioButton* optSpeed_[2];
    QSlider* sldSpeed_;
    QCheckBox* chkSFX_;
    QCheckBox* chkWsize_;
    QRadioButton* optDraw_[2];
    QCheckBox* chkQuickTurn_;
    QCheckBox* chkBigPlanets_;
    PictureButton* cmdConfig_;
    PictureButton* cmdHelp_;
};

} // namespace kestrov
