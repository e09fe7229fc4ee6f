#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Correlation: the variables are named by combo boxes; the control
// variables serve the partial correlation only.
class XgfxTitlePage : public Page {
public:
    explicit XgfxTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("xgfxtitlePage16");
        auto* row = new QHBoxLayout(this);
        row->addWidget(calculateButton(this, this, "jsxgfxButton1", "jsxgfx", "计算Pearson相关分析"));
        row->addSpacing(12);
        addCombo(row, "X", "xgfxComboBox1", columnItems(), 0);
        addCombo(row, "Y", "xgfxComboBox2", columnItems(), 1);
        controls_ << addCombo(row, "控制变量1", "xgfxComboBox3", columnItems(), 2);
        controls_ << addCombo(row, "控制变量2", "xgfxComboBox4", columnItems("无"), 0);
        row->addStretch();
        applySub(1);
    }

    void applySub(int sub) override {
        for (QWidget* widget : controls_) widget->setEnabled(sub == 4);
    }
    QWidget* firstInput() const override { return nullptr; }

private:
    // The label and its combo box, as a list so both can be disabled.
    QList<QWidget*> addCombo(QHBoxLayout* row, const QString& caption, const char* name,
                             const QStringList& items, int initial) {
        auto* label = new QLabel(caption, this);
        auto* combo = new QComboBox(this);
        combo->setObjectName(name);
        combo->addItems(items);
        combo->setCurrentIndex(initial);
        label->setBuddy(combo);
        row->addWidget(label);
        row->addWidget(combo);
        return {label, combo};
    }

    QList<QWidget*> controls_;
};

}  // namespace

Page* createXgfxTitlePage(QWidget* parent) { return new XgfxTitlePage(parent); }

}  // namespace velmora
