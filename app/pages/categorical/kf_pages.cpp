#include "app/pages/categorical/kf_pages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/form_kit.h"

namespace velmora::kf {

namespace {

// A table page waiting for its grid: the grid's name where it will stand and
// a calculate button the window shows silver until the engine has the action.
Page* createTableGridPage(QWidget* parent, const QString& grid, const QString& action,
                          const QString& button) {
    auto* page = new FormPage(parent);
    auto* column = new QVBoxLayout(page);
    auto* placeholder = new QLabel(grid, page);
    placeholder->setObjectName(grid + "Placeholder");
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setMinimumHeight(160);
    placeholder->setFrameShape(QFrame::Box);
    column->addWidget(placeholder);
    QPushButton* calculate = calculateButton(page, page, button, action, "计算", "计算");
    calculate->setEnabled(false);
    column->addWidget(calculate, 0, Qt::AlignLeft);
    column->addStretch();
    page->setFirstInput(placeholder);
    return page;
}

const QList<QList<int>> kThreeByThree{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

}  // namespace

Page* createRcPage(QWidget* parent) { return createTableGridPage(parent, "SGrid1", "jshcl", "jshclbutton1"); }

Page* createRrPage(QWidget* parent) { return createTableGridPage(parent, "SGrid2", "jsrrpdzl", "jsrrButton1"); }

Page* createFisherPage(QWidget* parent) {
    return tablePage({"fisherpanel1", "fisher", "jszjgl", "jsfisherbutton1", "qcfisherbutton1", "计算直接概率",
                      {"发生数", "未发生数", "样本数"}, {"一", "二", "合计"}, kThreeByThree},
                     parent);
}

// Variable 1 down the side, variable 2 across, totals in the last row and
// column, the cell letters beside the inputs.
Page* createPairedPage(QWidget* parent) {
    return tablePage({"pdzlpanel1", "pdzl", "jspdzl", "jspdzlbutton1", "qcpdzlbutton1", "计算配对样本",
                      {"+", "-", "合计"}, {"+", "-", "合计"}, kThreeByThree, "变量2", "变量1"},
                     parent);
}

}  // namespace velmora::kf
