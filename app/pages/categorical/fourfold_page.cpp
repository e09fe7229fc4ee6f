// kfNotebook1 page 0: the four-fold table in three layouts, one tab each.
// The first inputs of a tab are typed; the rest are written back by the
// calculation.
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/pages/categorical/kf_pages.h"
#include "app/pages/form_kit.h"

namespace velmora::kf {

namespace {

struct TabLayout {
    const char* title;
    const char* panel;
    const char* prefix;                 // "sgbgs": sgbgsEdit1 ...
    QStringList columns;                // captions over the edit columns
    QList<QList<int>> cells;            // edit numbers per row (一, 二, 合计); 0 leaves a gap
    QList<int> inputs;                  // typed edits, in key order
    const char* action;
    const char* hint;
};

const TabLayout kTabs[] = {
    {"四格表格式", "sgbpanel1", "sgbgs", {"发生数", "未发生数", "样本数"},
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {1, 2, 4, 5}, "jssgbgs", "计算四格表格式"},
    {"发生数格式", "sgbpanel2", "fssgs", {"样本数", "发生数", "未发生数"},
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {1, 2, 4, 5}, "jsfssgs", "计算发生数格式"},
    {"发生率格式", "sgbpanel3", "fslgs", {"样本数", "发生率(%)", "发生数", "未发生数"},
     {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 0, 10, 11}}, {1, 2, 5, 6}, "jsfslgs", "计算发生率格式"},
};

class FourfoldPage : public Page {
public:
    explicit FourfoldPage(QWidget* parent) : Page(parent) {
        auto* column = new QVBoxLayout(this);
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName("kfPageControl1");
        for (const TabLayout& tab : kTabs) tabs_->addTab(buildTab(tab), tab.title);
        column->addWidget(tabs_);
        column->addStretch();
    }

    // kf_sub 1, 2, 3 are the three tabs.
    void applySub(int sub) override {
        if (sub >= 1 && sub <= tabs_->count()) tabs_->setCurrentIndex(sub - 1);
    }
    QWidget* firstInput() const override { return firsts_.value(tabs_->currentIndex()); }

private:
    QWidget* buildTab(const TabLayout& tab) {
        auto* panel = new QWidget(tabs_);
        panel->setObjectName(tab.panel);
        auto* grid = new QGridLayout;
        const QString prefix = QString(tab.prefix) + "Edit";
        for (int c = 0; c < tab.columns.size(); ++c) addCaption(grid, tab.columns[c], 0, c + 1);
        const char* rows[] = {"一", "二", "合计"};
        QList<QLineEdit*> all;
        for (int r = 0; r < 3; ++r) {
            addCaption(grid, rows[r], r + 1, 0);
            for (int c = 0; c < tab.cells[r].size(); ++c) {
                const int number = tab.cells[r][c];
                if (number == 0) continue;
                const QString name = prefix + QString::number(number);
                QLineEdit* edit = tab.inputs.contains(number) ? numberEdit(panel, name, kEditWidth)
                                                              : resultEdit(panel, name, kEditWidth);
                grid->addWidget(edit, r + 1, c + 1);
                all << edit;
            }
        }
        QList<QLineEdit*> inputs;
        for (int number : tab.inputs)
            inputs << panel->findChild<QLineEdit*>(prefix + QString::number(number));

        const QString stem = QString(tab.prefix) + "button1";
        QPushButton* calculate = calculateButton(this, panel, "js" + stem, tab.action, "计算", tab.hint);
        QPushButton* clear = clearButton(this, panel, "qc" + stem, all);
        // Enter in the last input starts over at the first and calculates.
        new KeyMoves(panel, inputs, [first = inputs.front(), calculate] {
            first->setFocus();
            calculate->click();
        });
        firsts_ << inputs.front();
        arrangeForm(panel, grid, calculate, clear);
        return panel;
    }

    QTabWidget* tabs_;
    QList<QWidget*> firsts_;
};

}  // namespace

Page* createFourfoldPage(QWidget* parent) { return new FourfoldPage(parent); }

}  // namespace velmora::kf
