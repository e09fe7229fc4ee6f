// The t-test forms of tjyNotebook1: two independent samples, one sample,
// and the t-to-P calculator.
#include <algorithm>

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/pages/means/forms.h"

namespace velmora {

namespace {

class TFormPage : public Page {
public:
    TFormPage(QWidget* parent, const QString& name) : Page(parent) {
        setObjectName(name);
        layout_ = new QVBoxLayout(this);
    }
    void add(QFrame* panel) {
        layout_->addWidget(panel);
        layout_->addStretch();
    }
    QWidget* firstInput() const override { return edits.front(); }

    QList<QLineEdit*> edits;

private:
    QVBoxLayout* layout_;
};

}  // namespace

Page* createTjyPage(int index, QWidget* parent) {
    static const char* const names[] = {"dlybtjyPage", "dybtjyPage", "tjypzPage"};
    auto* page = new TFormPage(parent, names[std::clamp(index, 0, 2)]);
    switch (index) {
        case 0:
            page->add(twoSampleForm(page, "dlybtjyPanel1", "tjydlyb", "jsdlybtjy", "tjydlybButton",
                                    page->edits));
            break;
        case 1:
            page->add(fieldForm(page, "dybtjyPanel1",
                                {{"tjydybEdit1", "总体均数"}, {"tjydybEdit2", "样本量"},
                                 {"tjydybEdit3", "样本均数"}, {"tjydybEdit4", "样本标准差"}},
                                nullptr, false, "jsdybtjy", "dybtjyButton", page->edits));
            break;
        default: {
            const FormField output{"tjypzEdit3", "P值(双侧)"};
            page->add(fieldForm(page, "tjypzPanel1", {{"tjypzEdit1", "t值"}, {"tjypzEdit2", "自由度"}},
                                &output, true, "jstjypz", "tjypzButton", page->edits));
        }
    }
    return page;
}

}  // namespace velmora
