// kfNotebook1 page 4: Fisher's exact test of a 2×2 table of counts.
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/categorical/kf_pages.h"
#include "app/pages/form_kit.h"

namespace velmora::kf {

// Lays out a 3×3 grid of edits under the 发生数, 未发生数 and 样本数 captions, with rows 一, 二 and 合计.
Page* createFisherPage(QWidget* parent) {
    auto* page = new FormPage(parent);
    auto* panel = new QWidget(page);
    panel->setObjectName("fisherpanel1");
    auto* grid = new QGridLayout;
    const char* columns[] = {"发生数", "未发生数", "样本数"};
    const char* rows[] = {"一", "二", "合计"};
    for (int c = 0; c < 3; ++c) addCaption(grid, columns[c], 0, c + 1);
    QList<QLineEdit*> all, typed;
    for (int r = 0; r < 3; ++r) {
        addCaption(grid, rows[r], r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // The edits are numbered row by row from 1, so r = 1, c = 2 gives fisherEdit6, the 样本数
            // of row 二.
            const int number = 3 * r + c + 1;
            const QString name = "fisherEdit" + QString::number(number);
            // Only the four inner cells, fisherEdit1, 2, 4 and 5, are typed; the last column and
            // the 合计 row are read-only results.
            const bool input = r < 2 && c < 2;
            QLineEdit* edit = input ? numberEdit(panel, name, kEditWidth) : resultEdit(panel, name, kEditWidth);
            grid->addWidget(edit, r + 1, c + 1);
            if (input) typed << edit;
            all << edit;
        }
    }

    QPushButton* calculate = calculateButton(page, panel, "jsfisherbutton1", "jszjgl", "计算", "计算直接概率");
    QPushButton* clear = clearButton(page, panel, "qcfisherbutton1", all);
    // Enter or Down walks the typed cells in the order 1, 2, 4, 5, and Enter in fisherEdit5 clicks
    // calculate.
    new KeyMoves(panel, typed, [calculate] { calculate->click(); });
    arrangeForm(panel, grid, calculate, clear);
    auto* column = new QVBoxLayout(page);
    column->addWidget(panel);
    page->setFirstInput(typed.front());
    return page;
}

}  // namespace velmora::kf
