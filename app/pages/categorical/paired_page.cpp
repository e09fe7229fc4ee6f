// kfNotebook1 page 2: the paired four-fold table, drawn as the table it is:
// variable 1 down the side, variable 2 across, totals in the last row and
// column, the cell letters beside the inputs.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/categorical/form.h"
#include "app/pages/categorical/kf_pages.h"

namespace velmora::kf {

Page* createPairedPage(QWidget* parent) {
    auto* page = new FormPage(parent);
    auto* panel = new QWidget(page);
    panel->setObjectName("pdzlpanel1");
    auto* grid = new QGridLayout;
    addCaption(grid, "变量2", 0, 2, 2);
    addCaption(grid, "+", 1, 2);
    addCaption(grid, "-", 1, 3);
    addCaption(grid, "合计", 1, 4);
    addCaption(grid, "变量1", 2, 0);
    addCaption(grid, "+", 2, 1);
    addCaption(grid, "-", 3, 1);
    addCaption(grid, "合计", 4, 1);

    // pdzlEdit1..9 fill the table row by row; 1, 2, 4, 5 are the cells a–d.
    const QMap<int, QString> letters = {{1, "a"}, {2, "b"}, {4, "c"}, {5, "d"}};
    QList<QLineEdit*> all, typed;
    for (int number = 1; number <= 9; ++number) {
        const QString name = "pdzlEdit" + QString::number(number);
        const int row = 2 + (number - 1) / 3, column = 2 + (number - 1) % 3;
        if (!letters.contains(number)) {
            QLineEdit* edit = resultEdit(panel, name);
            grid->addWidget(edit, row, column);
            all << edit;
            continue;
        }
        auto* cell = new QWidget(panel);
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new QLabel(letters[number], cell));
        QLineEdit* edit = inputEdit(cell, name);
        line->addWidget(edit, 1);
        grid->addWidget(cell, row, column);
        typed << edit;
        all << edit;
    }

    QPushButton* calculate = calculateButton(page, panel, "jspdzlbutton1", "jspdzl", "计算配对样本");
    QPushButton* clear = clearButton(page, panel, "qcpdzlbutton1", all);
    new EditMoves(panel, typed, [calculate] { calculate->click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(clear);
    buttons->addStretch();
    auto* panelColumn = new QVBoxLayout(panel);
    panelColumn->addLayout(grid);
    panelColumn->addLayout(buttons);
    panelColumn->addStretch();
    auto* column = new QVBoxLayout(page);
    column->addWidget(panel);
    page->setFirstInput(typed.front());
    return page;
}

}  // namespace velmora::kf
