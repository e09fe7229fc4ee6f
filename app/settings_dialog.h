#pragma once
// SettingsDialog "系统设置": the keys of kf.ini as check boxes, spinners, a font
// button and the result font size. "保存" writes them in the order the
// settings engine gives (settings/dialog.h) and hands the new settings to the
// main window; "取消" closes without change.
#include <QDialog>
#include <QFont>
#include <optional>

#include "settings/dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace velmora {

class MainWindow;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(MainWindow& main);

    // The font dialog's answer (chooseWindowFont after OK).
    void setChosenFont(const QFont& font);

public slots:
    void chooseWindowFont();
    void saveAndClose();  // "保存"

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool event(QEvent* event) override;          // FormActivate: focus on the first box

private:
    void fill(const DialogChoices& choices);
    DialogChoices choices() const;

    MainWindow& main_;
    QCheckBox* saveFun_;
    QCheckBox* toolbar_;
    QCheckBox* menuPos_;
    QCheckBox* winMax_;
    QCheckBox* pos_;
    QSpinBox* rowNum_;
    QSpinBox* testDec_;
    QSpinBox* pDec_;
    QSpinBox* procDec_;
    QPushButton* fontButton_;
    QSlider* resultSize_;
    QLineEdit* resultSizeEdit_;
    std::optional<QFont> chosenFont_;
};

}  // namespace velmora
