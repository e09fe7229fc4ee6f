// The four-fold table in three layouts, one tab each. The first inputs of a
// tab are typed; the rest are written back by the calculation.
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/pages/categorical/kf_pages.h"
#include "app/pages/form_kit.h"

namespace velmora::kf {

namespace {

const QList<QList<int>> kThreeByThree{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
const QStringList kRows{"一", "二", "合计"};

const struct {
    const char* title;
    TableForm form;
} kTabs[] = {
    {"四格表格式", {"sgbpanel1", "sgbgs", "jssgbgs", "jssgbgsbutton1", "qcsgbgsbutton1", "计算四格表格式",
                    {"发生数", "未发生数", "样本数"}, kRows, kThreeByThree}},
    {"发生数格式", {"sgbpanel2", "fssgs", "jsfssgs", "jsfssgsbutton1", "qcfssgsbutton1", "计算发生数格式",
                    {"样本数", "发生数", "未发生数"}, kRows, kThreeByThree}},
    {"发生率格式", {"sgbpanel3", "fslgs", "jsfslgs", "jsfslgsbutton1", "qcfslgsbutton1", "计算发生率格式",
                    {"样本数", "发生率(%)", "发生数", "未发生数"}, kRows,
                    {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 0, 10, 11}}}},
};

class FourfoldPage : public Page {
public:
    explicit FourfoldPage(QWidget* parent) : Page(parent) {
        auto* column = new QVBoxLayout(this);
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName("kfPageControl1");
        for (const auto& tab : kTabs) {
            QList<QLineEdit*> typed;
            tabs_->addTab(tableForm(this, tabs_, tab.form, typed), tab.title);
            firsts_ << typed.front();
        }
        column->addWidget(tabs_);
        column->addStretch();
    }

    // kf_sub 1, 2, 3 are the three tabs.
    void applySub(int sub) override {
        if (sub >= 1 && sub <= tabs_->count()) tabs_->setCurrentIndex(sub - 1);
    }
    QWidget* firstInput() const override { return firsts_.value(tabs_->currentIndex()); }

private:
    QTabWidget* tabs_;
    QList<QWidget*> firsts_;
};

}  // namespace

Page* createFourfoldPage(QWidget* parent) { return new FourfoldPage(parent); }

}  // namespace velmora::kf
