// The title strips above the raw-data grid for the t and z tests: the shared
// calculate button, and for the one-sample tests the population values.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "analyses/registry.h"
#include "app/pages/means/means_pages.h"

namespace velmora {

namespace {

class MeansTitlePage : public Page {
public:
    // The population edits are shown for the sub-analyses of `action` that
    // read them.
    MeansTitlePage(QWidget* parent, const QString& name, const char* action)
        : Page(parent), action_(*find_action(action)) {
        setObjectName(name);
        row_ = new QHBoxLayout(this);
        row_->setContentsMargins(15, 2, 2, 2);
    }

    QLineEdit* addValue(const QString& label, const QString& labelName, const QString& editName) {
        auto* caption = new QLabel(label, this);
        caption->setObjectName(labelName);
        QLineEdit* edit = numberEdit(this, editName);
        edit->setMaximumWidth(90);
        row_->addWidget(caption);
        row_->addWidget(edit);
        oneSampleOnly_ << caption << edit;
        edits_ << edit;
        return edit;
    }

    void addButton(const QString& separator, const QString& name, const QString& action,
                   const QString& caption) {
        auto* line = new QFrame(this);
        line->setObjectName(separator);
        line->setFrameShape(QFrame::VLine);
        row_->addWidget(line);
        row_->addSpacing(15);
        oneSampleOnly_ << line;
        row_->addWidget(calculateButton(this, this, name, action, caption));
        row_->addStretch();
        new KeyMoves(this, edits_, requestAction(this, action));
        applySub(action_.subs.front().sub);
    }

    void applySub(int sub) override {
        const Control* first = action_.input(edits_.front()->objectName().toStdString());
        oneSample_ = first && first->reads_in(sub);
        for (QWidget* widget : oneSampleOnly_) widget->setVisible(oneSample_);
    }

    // The grid takes the focus unless the population mean is asked for.
    QWidget* firstInput() const override { return oneSample_ ? edits_.front() : nullptr; }

private:
    const ActionInfo& action_;
    bool oneSample_ = false;
    QHBoxLayout* row_;
    QList<QWidget*> oneSampleOnly_;
    QList<QLineEdit*> edits_;
};

}  // namespace

Page* createTTestTitlePage(QWidget* parent) {
    auto* page = new MeansTitlePage(parent, "tjytitlePage3", "jstjy");
    page->addValue("总体均数", "tjyLabel1", "tjyEdit1");
    page->addButton("tjyPanel1", "jstjyButton1", "jstjy", "计算t检验");
    return page;
}

Page* createZTestTitlePage(QWidget* parent) {
    auto* page = new MeansTitlePage(parent, "zjytitlePage4", "jszjy");
    page->addValue("总体均数", "zjyLabel1", "zjyEdit1");
    page->addValue("总体标准差", "zjyLabel2", "zjyEdit2");
    page->addButton("zjyPanel1", "jszjyButton1", "jszjy", "计算z检验");
    return page;
}

}  // namespace velmora
