/*
 * Builds the rank-sum title page: the "jszhjy" calculate button, two note labels, a test-value
 * edit and two radio buttons choosing between the Wilcoxon and Kruskal-Wallis tests. applySub sets
 * the notes per sub-analysis and shows the test value only for sub 2 and the radio buttons only
 * for sub 4. It also records the sub, so firstInput can give the test-value edit for sub 2 and
 * leave the grid the focus otherwise.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Rank-sum tests: explanation labels, the one-sample test value and the
// choice between the two tests for ranked data.
class ZhjyTitlePage : public Page {
public:
    explicit ZhjyTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("zhjytitlePage5");
        auto* row = new QHBoxLayout(this);
        row->addWidget(calculateButton(this, this, "jszhjyButton1", "jszhjy", "计算秩和检验"));
        row->addSpacing(12);
        note1_ = addLabel(row, "zhsmLabel1");
        note2_ = addLabel(row, "zhsmLabel2");
        valueLabel_ = addLabel(row, "zhjyLabel1");
        valueLabel_->setText("检验值");
        value_ = new QLineEdit(this);
        value_->setObjectName("zhjyEdit1");
        value_->setAlignment(Qt::AlignRight);
        value_->setMaximumWidth(90);
        row->addWidget(value_);
        twoSample_ = new QRadioButton("两样本Wilcoxon", this);
        twoSample_->setObjectName("zhjyRadioButton1");
        // The two radio buttons share a parent, so Qt makes them exclusive; the two-sample test is
        // the default.
        twoSample_->setChecked(true);
        manySample_ = new QRadioButton("多样本Kruskal-Wallis H", this);
        manySample_->setObjectName("zhjyRadioButton2");
        row->addWidget(twoSample_);
        row->addWidget(manySample_);
        row->addStretch();
        // Hides the test value and the radio buttons and sets the notes of sub 1 before the page
        // is first shown.
        applySub(1);
    }

    void applySub(int sub) override {
        sub_ = sub;
        static constexpr struct {
            const char* note1;
            const char* note2;
        } kNotes[] = {
            {"", "配对样本Wilcoxon检验"},
            {"单样本Wilcoxon检验", ""},
            {"Wilcoxon检验", "Mann-Whitney U检验"},
            {"行表示分组或等级", ""},
        };
        // The clamp keeps any sub inside the four entries: sub 0 uses the first entry and sub 7
        // the last.
        const auto& notes = kNotes[std::clamp(sub, 1, 4) - 1];
        note1_->setText(notes.note1);
        note2_->setText(notes.note2);
        // An empty note is hidden so it takes no room in the row.
        note1_->setVisible(!note1_->text().isEmpty());
        note2_->setVisible(!note2_->text().isEmpty());
        valueLabel_->setVisible(sub == 2);
        value_->setVisible(sub == 2);
        twoSample_->setVisible(sub == 4);
        manySample_->setVisible(sub == 4);
    }

    // The test value is the only edit, and only sub 2 shows it; for the other subs the grid takes
    // the focus.
    QWidget* firstInput() const override { return sub_ == 2 ? value_ : nullptr; }

private:
    QLabel* addLabel(QHBoxLayout* row, const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        row->addWidget(label);
        return label;
    }

    // Starts at 1 to match the applySub(1) in the constructor.
    int sub_ = 1;
    QLabel* note1_;
    QLabel* note2_;
    QLabel* valueLabel_;
    QLineEdit* value_;
    QRadioButton* twoSample_;
    QRadioButton* manySample_;
};

}  // namespace

Page* createZhjyTitlePage(QWidget* parent) { return new ZhjyTitlePage(parent); }

}  // namespace velmora
