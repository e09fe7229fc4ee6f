#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "analyses/registry.h"
#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Correlation: the variables are named by combo boxes; those a correlation
// does not read (the control variables but for the partial correlation)
// stay in their place, greyed, rather than make the row jump.
class CorrelationTitlePage : public Page {
public:
    explicit CorrelationTitlePage(QWidget* parent) : Page(parent), action_(*find_action("jsxgfx")) {
        setObjectName("xgfxtitlePage16");
        auto* row = new QHBoxLayout(this);
        row->addWidget(calculateButton(this, this, "jsxgfxButton1", "jsxgfx", "计算Pearson相关分析"));
        row->addSpacing(12);
        for (const Control& control : action_.inputs) {
            QWidget* combo = inputWidget(this, control);
            if (!combo) continue;
            QLabel* label = inputCaption(this, control);
            label->setBuddy(combo);
            row->addWidget(label);
            row->addWidget(combo);
            inputs_.push_back({&control, {label, combo}});
        }
        row->addStretch();
        applySub(action_.subs.front().sub);
    }

    void applySub(int sub) override {
        for (const auto& [control, widgets] : inputs_)
            for (QWidget* widget : widgets) widget->setEnabled(control->reads_in(sub));
    }
    QWidget* firstInput() const override { return nullptr; }

private:
    const ActionInfo& action_;
    std::vector<std::pair<const Control*, QList<QWidget*>>> inputs_;
};

}  // namespace

Page* createCorrelationTitlePage(QWidget* parent) { return new CorrelationTitlePage(parent); }

}  // namespace velmora
