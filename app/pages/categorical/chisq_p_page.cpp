// kfNotebook1 page 5: the chi-square P-value calculator. The answer goes
// into kfpzEdit3, not into the report.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/categorical/kf_pages.h"
#include "app/pages/form_kit.h"

namespace velmora::kf {

Page* createChisqPPage(QWidget* parent) {
    auto* page = new FormPage(parent);
    auto* panel = new QWidget(page);
    panel->setObjectName("kfpzPanel1");
    auto* grid = new QGridLayout;
    QLineEdit* chi2 = numberEdit(panel, "kfpzEdit1", kEditWidth);
    QLineEdit* df = numberEdit(panel, "kfpzEdit2", kEditWidth);
    QLineEdit* p = resultEdit(panel, "kfpzEdit3", kEditWidth);
    const std::pair<const char*, QLineEdit*> rows[] = {{"卡方值：", chi2}, {"自由度：", df}, {"P值：", p}};
    int row = 0;
    for (auto [caption, edit] : rows) {
        grid->addWidget(new QLabel(caption, panel), row, 0, Qt::AlignRight);
        grid->addWidget(edit, row++, 1);
    }

    QPushButton* calculate = calculateButton(page, panel, "kfpzButton1", "jskfpz", "计算", "计算");
    // The calculator has no report of its own to clear.
    QPushButton* clear = clearButton(page, panel, "kfpzButton2", {chi2, df, p}, false);
    new KeyMoves(panel, {chi2, df}, [calculate] { calculate->click(); }, p);
    arrangeForm(panel, grid, calculate, clear);
    auto* column = new QVBoxLayout(page);
    column->addWidget(panel);
    page->setFirstInput(chi2);
    return page;
}

}  // namespace velmora::kf
