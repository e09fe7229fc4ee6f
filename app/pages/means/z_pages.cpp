// The z-test forms (jsNotebook1 page 3): one page whose three panels take
// turns, one per summary sub-analysis.
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/pages/means/means_pages.h"

namespace velmora {

namespace {

class ZFormPage : public Page {
public:
    explicit ZFormPage(QWidget* parent) : Page(parent) {
        setObjectName("zjyPage3");
        auto* layout = new QVBoxLayout(this);
        twoSamples_ = tableForm(this, this, twoSamples("dlybzjyPanel1", "zjydlyb", "jsdlybzjy", "dlybzjyButton"),
                                twoSampleEdits_);
        oneSample_ = fieldForm(this, "dybzjyPanel1", "jsdybzjy", "dybzjyButton", AnswerKeys::Skipped,
                               oneSampleEdits_);
        calculator_ = fieldForm(this, "zjypzPanel1", "jszjypz", "zjypzButton", AnswerKeys::Skipped,
                                calculatorEdits_);
        for (QWidget* panel : {twoSamples_, oneSample_, calculator_}) layout->addWidget(panel);
        layout->addStretch();
        applySub(1);
    }

    void applySub(int sub) override {
        sub_ = sub;
        twoSamples_->setVisible(sub == 1);
        oneSample_->setVisible(sub == 3);
        calculator_->setVisible(sub == 5);
    }

    QWidget* firstInput() const override {
        if (sub_ == 3) return oneSampleEdits_.front();
        if (sub_ == 5) return calculatorEdits_.front();
        return twoSampleEdits_.front();
    }

private:
    int sub_ = 1;
    QList<QLineEdit*> twoSampleEdits_, oneSampleEdits_, calculatorEdits_;
    QWidget* twoSamples_;
    QWidget* oneSample_;
    QWidget* calculator_;
};

}  // namespace

Page* createZjyPage(QWidget* parent) { return new ZFormPage(parent); }

}  // namespace velmora
