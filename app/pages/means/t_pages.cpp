// The t-test forms of tjyNotebook1: two independent samples, one sample,
// and the t-to-P calculator.
#include <algorithm>

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/pages/form_kit.h"
#include "app/pages/means/forms.h"

namespace velmora {

Page* createTjyPage(int index, QWidget* parent) {
    static const char* const names[] = {"dlybtjyPage", "dybtjyPage", "tjypzPage"};
    auto* page = new FormPage(parent);
    page->setObjectName(names[std::clamp(index, 0, 2)]);
    QList<QLineEdit*> edits;
    QFrame* panel;
    switch (index) {
        case 0:
            panel = twoSampleForm(page, "dlybtjyPanel1", "tjydlyb", "jsdlybtjy", "tjydlybButton", edits);
            break;
        case 1:
            panel = fieldForm(page, "dybtjyPanel1",
                              {{"tjydybEdit1", "总体均数"}, {"tjydybEdit2", "样本量"},
                               {"tjydybEdit3", "样本均数"}, {"tjydybEdit4", "样本标准差"}},
                              nullptr, false, "jsdybtjy", "dybtjyButton", edits);
            break;
        default: {
            const FormField output{"tjypzEdit3", "P值(双侧)"};
            panel = fieldForm(page, "tjypzPanel1", {{"tjypzEdit1", "t值"}, {"tjypzEdit2", "自由度"}},
                              &output, true, "jstjypz", "tjypzButton", edits);
        }
    }
    auto* column = new QVBoxLayout(page);
    column->addWidget(panel);
    column->addStretch();
    page->setFirstInput(edits.front());
    return page;
}

}  // namespace velmora
