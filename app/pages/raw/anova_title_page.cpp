/*
 * Builds the analysis-of-variance title page: a stacked widget with three options pages (multiple
 * comparisons beside a one-way or two-way label, the repeated-measures design, the calculation
 * from group summaries) above the "jsfcfx" calculate button. Combo boxes take their items and
 * starting item from the registry's declaration of "jsfcfx", so the page and the engine list the
 * same choices. applySub sets the design label, then shows the first options page that holds an
 * option the chosen sub-analysis reads.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "analyses/registry.h"
#include "app/flow_layout.h"
#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// A named, captioned check box; it starts unchecked, as every QCheckBox does.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// A combo box with the items and the starting item analysis_of_variance declares for it.
QComboBox* comboBox(QWidget* parent, const char* name) {
    // A page that names a combo box the action does not declare stops the program here, while the
    // page is being built, rather than showing an empty combo box.
    const ActionInfo* action = find_action("jsfcfx");
    const Control* control = action ? action->input(name) : nullptr;
    if (!control) qFatal("jsfcfx declares no combo box %s", name);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const std::string& item : control->items) combo->addItem(QString::fromStdString(item));
    // The declared start is text; toInt gives 0 for text that is not a number, so such a start
    // selects the first item, while "2" selects the third.
    combo->setCurrentIndex(QString::fromStdString(control->initial).toInt());
    return combo;
}

// Puts a margin-less horizontal layout on the page, so the options line up with the rest of the
// strip.
QHBoxLayout* pageRow(QWidget* page) {
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// The options of the first two pages are the widest rows of the group: on a
// narrow window they wrap rather than widen the whole left panel.
FlowLayout* flowRow(QWidget* parent) {
    auto* row = new FlowLayout(parent, 6);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// Analysis of variance: multiple comparisons (page 0), the repeated-measures
// design (page 1) and the simple calculation from group summaries (page 2).
class AnovaTitlePage : public Page {
public:
    explicit AnovaTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("fcfxtitlePage14");
        notebook_ = new QStackedWidget(this);
        notebook_->setObjectName("fcfxNotebook1");
        notebook_->addWidget(comparisonsPage());
        notebook_->addWidget(repeatedPage());
        notebook_->addWidget(simplePage());
        // The options are wide: the button goes below them.
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(notebook_);
        auto* row = new QHBoxLayout;
        row->addWidget(
            calculateButton(this, this, "jsfcfxButton1", "jsfcfx", "计算完全随机设计方差分析"));
        row->addStretch();
        layout->addLayout(row);
    }

    void applySub(int sub) override {
        // Only sub 2 (kBlockDesign) shows "Two-way"; every other sub shows "One-way".
        design_->setText(sub == kBlockDesign ? "Two-way" : "One-way");
        // The options page holding the options the design reads.
        for (const Control* option : find_action("jsfcfx")->read_in(sub)) {
            if (option->subs.empty()) continue;
            // Searches each stacked page for a descendant with the option's objectName; the first
            // hit selects that page and ends the method, and if nothing matches the current page
            // stays.
            for (int page = 0; page < notebook_->count(); ++page)
                if (notebook_->widget(page)->findChild<QWidget*>(QString::fromStdString(option->name))) {
                    notebook_->setCurrentIndex(page);
                    return;
                }
        }
    }
    // Null: no control here takes the first keystroke, so the grid gets the focus.
    QWidget* firstInput() const override { return nullptr; }

private:
    QWidget* comparisonsPage() {
        auto* page = new QWidget(this);
        auto* row = pageRow(page);
        // The comparisons sit in their own widget with a wrapping layout, so they can wrap while
        // the design label stays at the right end of the row.
        auto* comparisons = new QWidget(page);
        FlowLayout* flow = flowRow(comparisons);
        flow->addWidget(new QLabel("多重比较", comparisons));
        flow->addWidget(checkBox(comparisons, "lsdCheckBox1", "LSD-t"));
        auto* dunnett = checkBox(comparisons, "dunCheckBox1", "Dunnett-t");
        flow->addWidget(dunnett);
        flow->addWidget(checkBox(comparisons, "snkCheckBox1", "SNK-q"));
        flow->addWidget(checkBox(comparisons, "bonCheckBox1", "Bonferroni"));
        auto* controlLabel = new QLabel("对照组", comparisons);
        controlLabel->setObjectName("fcfxLabel1");
        auto* control = comboBox(comparisons, "fcfxComboBox1");
        // The control-group caption and combo box start disabled and follow the Dunnett-t box:
        // toggled passes its checked state to setEnabled, so unchecking disables them again.
        for (QWidget* widget : {static_cast<QWidget*>(controlLabel), static_cast<QWidget*>(control)}) {
            widget->setEnabled(false);
            flow->addWidget(widget);
            connect(dunnett, &QCheckBox::toggled, widget, &QWidget::setEnabled);
        }
        // Stretch factor 1 gives the wrapping options all the spare width of the row.
        row->addWidget(comparisons, 1, Qt::AlignVCenter);
        // Made here and written by applySub, so this page must be built before applySub is first
        // called.
        design_ = new QLabel("One-way", page);
        design_->setObjectName("fcfxLabel2");
        row->addWidget(design_);
        row->addWidget(new QLabel("ANOVA", page));
        return page;
    }

    QWidget* repeatedPage() {
        auto* page = new QWidget(this);
        // Here the page itself carries the wrapping layout, so every option of the design can
        // wrap.
        auto* row = flowRow(page);
        row->addWidget(new QLabel("分类", page));
        auto* groups = comboBox(page, "cfclComboBox1");
        row->addWidget(groups);
        row->addWidget(new QLabel("编号", page));
        row->addWidget(comboBox(page, "cfclComboBox2"));
        row->addWidget(new QLabel("组内变量名", page));
        // Starts with a default name for the within-subject variable, so the edit is never empty
        // at first.
        auto* within = new QLineEdit("时间点", page);
        within->setObjectName("cfclEdit1");
        within->setMaximumWidth(100);
        row->addWidget(within);
        // Kept in a variable so the grouping combo box can drive it: any index above 0 checks it,
        // index 0 unchecks it.
        auto* lsd = checkBox(page, "cfcllsdCheckBox1", "LSD-t");
        row->addWidget(lsd);
        row->addWidget(checkBox(page, "cfclbonCheckBox1", "Bonferroni"));
        row->addWidget(new QLabel("不支持不等组设计", page));
        // Pairwise comparisons of groups need groups: choosing a column offers them.
        connect(groups, &QComboBox::currentIndexChanged, lsd,
                [lsd](int index) { lsd->setChecked(index > 0); });
        return page;
    }

    QWidget* simplePage() {
        auto* page = new QWidget(this);
        // A vertical layout: the explanation on top, then the row captions and the comparison
        // options below.
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(
            new QLabel("适用于完全随机设计方差分析，已知各组基本统计量进行方差分析，请参考示例。", page));
        auto* row = new QHBoxLayout;
        for (const char* text : {"第1行：样本量", "第2行：均数", "第3行：标准差"})
            row->addWidget(new QLabel(text, page));
        // Separates the captions of the three input rows from the comparison options.
        row->addSpacing(12);
        row->addWidget(new QLabel("多重比较", page));
        row->addWidget(checkBox(page, "jyjslsdCheckBox1", "LSD-t"));
        row->addWidget(checkBox(page, "jyjsbonCheckBox1", "Bonferroni"));
        row->addStretch();
        layout->addLayout(row);
        return page;
    }

    // The randomised block design, a two-way analysis.
    static constexpr int kBlockDesign = 2;
    // Holds the three options pages in the order they were added.
    QStackedWidget* notebook_ = nullptr;
    // The design label that applySub rewrites; it lives on the comparisons page.
    QLabel* design_ = nullptr;
};

}  // namespace

// The only way to make this page: the class lives in an anonymous namespace.
Page* createAnovaTitlePage(QWidget* parent) { return new AnovaTitlePage(parent); }

}  // namespace velmora
