// kfNotebook1 page 5: the chi-square P-value calculator. The answer goes
// into kfpzEdit3, not into the report.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/categorical/form.h"
#include "app/pages/categorical/kf_pages.h"

namespace velmora::kf {

Page* createChisqPPage(QWidget* parent) {
    auto* page = new FormPage(parent);
    auto* panel = new QWidget(page);
    panel->setObjectName("kfpzPanel1");
    auto* grid = new QGridLayout;
    QLineEdit* chi2 = inputEdit(panel, "kfpzEdit1");
    QLineEdit* df = inputEdit(panel, "kfpzEdit2");
    QLineEdit* p = resultEdit(panel, "kfpzEdit3");
    const std::pair<const char*, QLineEdit*> rows[] = {{"卡方值：", chi2}, {"自由度：", df}, {"P值：", p}};
    int row = 0;
    for (auto [caption, edit] : rows) {
        grid->addWidget(new QLabel(caption, panel), row, 0, Qt::AlignRight);
        grid->addWidget(edit, row++, 1);
    }

    QPushButton* calculate = calculateButton(page, panel, "kfpzButton1", "jskfpz", "计算");
    // The calculator has no report of its own to clear.
    QPushButton* clear = clearButton(page, panel, "kfpzButton2", {chi2, df, p}, false);
    new EditMoves(panel, {chi2, df}, [p, calculate] {
        p->setFocus();
        calculate->click();
    }, p);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(clear);
    buttons->addStretch();
    auto* panelColumn = new QVBoxLayout(panel);
    grid->setColumnStretch(grid->columnCount(), 1);
    panelColumn->addLayout(grid);
    panelColumn->addLayout(buttons);
    panelColumn->addStretch();
    auto* column = new QVBoxLayout(page);
    column->addWidget(panel);
    page->setFirstInput(chi2);
    return page;
}

}  // namespace velmora::kf
