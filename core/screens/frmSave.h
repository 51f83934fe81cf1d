#pragma once
// frmSave ("Save Game"): names the running game and saves it. The list shows
// the saved games of the program folder; clicking one copies its name into
// the box, ready to overwrite it. Characters no game name may hold are
// dropped as they are typed (with a message) and refused again at OK. OK is
// enabled while the box holds text; a save that fails or is not confirmed
// keeps the dialog open. "Confirm Overwrites" is stored in the settings file
// whenever the dialog closes.
//
// Opened modally by the pause dialog's save button and by Ctrl+S in the
// cockpit (ScreenId::Save).

#include "core/screens/SavedGameDialog.h"

class QCheckBox;
class QLineEdit;

namespace kestrov {

class frmSave : public SavedGameDialog {
    Q_OBJECT
public:
    explicit frmSave(Game& g, QWidget* parent = nullptr);

    // Event handlers.
    void File1_Click() override;
    void txtSaveName_Change();
    void cmdOK_Click() override;

    QLineEdit* txtSaveName() const { return txtSaveName_; }
    QCheckBox* chkConfirmOW() const { return chkConfirmOW_; }

public slots:
    void done(int result) override; // every close: Form_Unload

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtSaveName_;
    QCheckBox* chkConfirmOW_;
};

} // namespace kestrov
