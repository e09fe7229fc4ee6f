/*
 * Gives every page a default applySub that does nothing. It also saves and restores the page's
 * named controls as a map from objectName to text. The values are the text for an edit, "1"/"0"
 * for a check box or radio button, the current index for a combo box and the value for a spin box.
 * Controls with an empty objectName are never written. applyControlTexts reads back the same
 * encoding that controlTexts writes.
 */
#include "app/pages/page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace velmora {

// Pages whose content does not depend on the sub-analysis keep this.
void Page::applySub(int) {}

std::map<std::string, std::string> Page::controlTexts() const {
    std::map<std::string, std::string> texts;
    // A spin box draws its number in a child QLineEdit; that edit is skipped because the spin
    // box's own entry records the value.
    for (auto* edit : findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && !qobject_cast<QSpinBox*>(edit->parentWidget()))
            texts[edit->objectName().toStdString()] = edit->text().toStdString();
    for (auto* box : findChildren<QCheckBox*>())
        if (!box->objectName().isEmpty())
            texts[box->objectName().toStdString()] = box->isChecked() ? "1" : "0";
    for (auto* radio : findChildren<QRadioButton*>())
        if (!radio->objectName().isEmpty())
            texts[radio->objectName().toStdString()] = radio->isChecked() ? "1" : "0";
    for (auto* combo : findChildren<QComboBox*>())
        if (!combo->objectName().isEmpty())
            texts[combo->objectName().toStdString()] = std::to_string(combo->currentIndex());
    for (auto* spin : findChildren<QSpinBox*>())
        if (!spin->objectName().isEmpty())
            texts[spin->objectName().toStdString()] = std::to_string(spin->value());
    return texts;
}

void Page::applyEdits(const std::map<std::string, std::string>& edits) {
    // Only line edits are set; a name with no matching edit is ignored.
    for (const auto& [name, text] : edits)
        if (auto* edit = findChild<QLineEdit*>(QString::fromStdString(name)))
            edit->setText(QString::fromStdString(text));
}

void Page::applyControlTexts(const std::map<std::string, std::string>& texts) {
    for (const auto& [name, text] : texts) {
        const QString control = QString::fromStdString(name);
        const QString value = QString::fromStdString(text);
        // A non-numeric value gives toInt() 0, so a spin box gets 0 and a combo box index 0. Check
        // boxes and radio buttons both fall under QAbstractButton.
        if (auto* spin = findChild<QSpinBox*>(control))
            spin->setValue(value.toInt());
        else if (auto* edit = findChild<QLineEdit*>(control))
            edit->setText(value);
        else if (auto* button = findChild<QAbstractButton*>(control))
            button->setChecked(value == "1");
        else if (auto* combo = findChild<QComboBox*>(control))
            combo->setCurrentIndex(value.toInt());  // an index, as controlTexts() writes it
    }
}

void Page::clearEdits() {
    // The spin boxes' inner edits are left alone, so spin values survive a clear.
    for (auto* edit : findChildren<QLineEdit*>())
        if (!qobject_cast<QSpinBox*>(edit->parentWidget())) edit->clear();
}

}  // namespace velmora
