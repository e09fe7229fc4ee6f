// The four-fold table in three layouts, one tab each. The first inputs of a
// tab are typed; the rest are written back by the calculation.
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/pages/categorical/chi_square_pages.h"
#include "app/pages/form_kit.h"
#include "app/tab_order.h"

namespace velmora::chi_square {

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

// Each tab holds its layout's form once it is built: the shown tab's at once,
// the others when they are chosen or once the window's first frame is up.
class FourfoldPage : public Page {
public:
    explicit FourfoldPage(QWidget* parent) : Page(parent) {
        auto* column = new QVBoxLayout(this);
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName("kfPageControl1");
        for (const auto& tab : kTabs) {
            auto* sheet = new QWidget(tabs_);
            (new QVBoxLayout(sheet))->setContentsMargins(0, 0, 0, 0);
            tabs_->addTab(sheet, tab.title);
            firsts_ << nullptr;
        }
        buildTab(0);
        column->addWidget(tabs_);
        column->addStretch();
    }

    // kf_sub 1, 2, 3 are the three tabs.
    void applySub(int sub) override {
        if (sub < 1 || sub > tabs_->count()) return;
        buildTab(sub - 1);
        tabs_->setCurrentIndex(sub - 1);
    }
    void buildHidden() override {
        for (int tab = 0; tab < tabs_->count(); ++tab) buildTab(tab);
    }
    QWidget* firstInput() const override { return firsts_.value(tabs_->currentIndex()); }

private:
    void buildTab(int tab) {
        if (firsts_[tab]) return;
        QWidget* sheet = tabs_->widget(tab);
        QList<QLineEdit*> typed;
        QWidget* form = tableForm(this, sheet, kTabs[tab].form, typed);
        sheet->layout()->addWidget(form);
        // The sheet may be showing already (its tab was clicked).
        form->show();
        firsts_[tab] = typed.front();
        // Tab goes through the forms in the tabs' order.
        QWidget* anchor = nullptr;
        for (int before = 0; before < tab; ++before)
            if (firsts_[before]) anchor = lastTabStop(tabs_->widget(before), anchor);
        if (anchor) tabAfter(anchor, form);
    }

    QTabWidget* tabs_;
    QList<QWidget*> firsts_;
};

}  // namespace

Page* createFourfoldPage(QWidget* parent) { return new FourfoldPage(parent); }

}  // namespace velmora::chi_square
