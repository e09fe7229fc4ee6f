// The z-test forms (jsNotebook1 page 3): one page whose three panels take
// turns, each shown for the sub-analysis its action serves.
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include "analyses/registry.h"
#include "app/pages/means/means_pages.h"

namespace velmora {

namespace {

class ZFormPage : public Page {
public:
    explicit ZFormPage(QWidget* parent) : Page(parent) {
        setObjectName("zjyPage3");
        auto* layout = new QVBoxLayout(this);
        // The order of panels_ matters: panel 0 is the fallback in applySub.
        Panel& two = panels_[0];
        two.action = "jsdlybzjy";
        two.widget = tableForm(this, this, twoSamples("dlybzjyPanel1", "zjydlyb", "jsdlybzjy", "dlybzjyButton"),
                               two.edits);
        Panel& one = panels_[1];
        one.action = "jsdybzjy";
        one.widget = fieldForm(this, "dybzjyPanel1", "jsdybzjy", "dybzjyButton", AnswerKeys::Skipped, one.edits);
        Panel& calculator = panels_[2];
        calculator.action = "jszjypz";
        calculator.widget =
            fieldForm(this, "zjypzPanel1", "jszjypz", "zjypzButton", AnswerKeys::Skipped, calculator.edits);
        for (const Panel& panel : panels_) layout->addWidget(panel.widget);
        layout->addStretch();
        // Starts on the first sub-analysis of the two-sample action, which sets current_ before
        // firstInput can be called.
        applySub(find_action(two.action)->subs.front().sub);
    }

    void applySub(int sub) override {
        // If no action serves `sub`, the two-sample panel stays current. If several do, the last
        // one in the array wins.
        current_ = &panels_.front();
        for (Panel& panel : panels_)
            if (find_action(panel.action)->serves(sub)) current_ = &panel;
        // Exactly one panel is visible at a time.
        for (const Panel& panel : panels_) panel.widget->setVisible(&panel == current_);
    }

    QWidget* firstInput() const override { return current_->edits.front(); }

private:
    // One of the three forms: its action, its panel widget and its edits in key order.
    struct Panel {
        const char* action = nullptr;
        QWidget* widget = nullptr;
        QList<QLineEdit*> edits;
    };
    std::array<Panel, 3> panels_;
    const Panel* current_ = nullptr;
};

}  // namespace

Page* createZTestPage(QWidget* parent) { return new ZFormPage(parent); }

}  // namespace velmora
