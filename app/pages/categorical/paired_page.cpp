// kfNotebook1 page 2: the paired four-fold table, drawn as the table it is:
// variable 1 down the side, variable 2 across, totals in the last row and
// column, the cell letters beside the inputs.
#include <QGridLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/categorical/kf_pages.h"
#include "app/pages/form_kit.h"

namespace velmora::kf {

Page* createPairedPage(QWidget* parent) {
    auto* page = new FormPage(parent);
    auto* panel = new QWidget(page);
    panel->setObjectName("pdzlpanel1");
    // Each level of variable 2 takes two grid columns: the cell letter and
    // the edit, so that the totals line up under the cells.
    auto* grid = new QGridLayout;
    addCaption(grid, "变量2", 0, 2, 4);
    addCaption(grid, "+", 1, 3);
    addCaption(grid, "-", 1, 5);
    addCaption(grid, "合计", 1, 6);
    addCaption(grid, "变量1", 2, 0);
    addCaption(grid, "+", 2, 1);
    addCaption(grid, "-", 3, 1);
    addCaption(grid, "合计", 4, 1);

    // pdzlEdit1..9 fill the table row by row; 1, 2, 4, 5 are the cells a–d.
    const QMap<int, QString> letters = {{1, "a"}, {2, "b"}, {4, "c"}, {5, "d"}};
    const int editColumns[] = {3, 5, 6};
    QList<QLineEdit*> all, typed;
    for (int number = 1; number <= 9; ++number) {
        const QString name = "pdzlEdit" + QString::number(number);
        const int row = 2 + (number - 1) / 3, column = editColumns[(number - 1) % 3];
        const bool input = letters.contains(number);
        QLineEdit* edit = input ? numberEdit(panel, name, kEditWidth) : resultEdit(panel, name, kEditWidth);
        grid->addWidget(edit, row, column);
        all << edit;
        if (!input) continue;
        addCaption(grid, letters[number], row, column - 1);
        typed << edit;
    }

    QPushButton* calculate = calculateButton(page, panel, "jspdzlbutton1", "jspdzl", "计算", "计算配对样本");
    QPushButton* clear = clearButton(page, panel, "qcpdzlbutton1", all);
    new KeyMoves(panel, typed, [calculate] { calculate->click(); });
    arrangeForm(panel, grid, calculate, clear);
    auto* column = new QVBoxLayout(page);
    column->addWidget(panel);
    page->setFirstInput(typed.front());
    return page;
}

}  // namespace velmora::kf
