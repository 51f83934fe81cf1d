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

#include <QDialog>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kestrov {

class Game;
class PictureButton;

class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(Game& g, QWidget* parent = nullptr);

    // Event handlers.
    void List1_Click();
    void File1_Click();
    void txtSaveName_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1() const { return label1_; }
    QLineEdit* txtSaveName() const { return txtSaveName_; }
    QListWidget* List1() const { return list1_; }
    // The hidden file list: the file names of List1's entries, same order.
    const QStringList& File1() const { return file1_; }
    QCheckBox* chkConfirmOW() const { return chkConfirmOW_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void done(int result) override; // every close: Form_Unload
    void reject() override;         // Esc: the cancel button

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    // "Confirm Overwrites" as a check box value: 0, 1 or 2 (greyed).
    void setConfirmValue(std::int16_t value);
    std::int16_t confirmValue() const;

    Game& g_;
    QLabel* label1_;
    QLineEdit* txtSaveName_;
    QListWidget* list1_;
    QStringList file1_;
    QCheckBox* chkConfirmOW_;
    PictureButton* cmdOK_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
