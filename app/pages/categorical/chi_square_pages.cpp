#include "app/pages/categorical/chi_square_pages.h"

#include "app/pages/form_kit.h"

namespace velmora::chi_square {

namespace {

const QList<QList<int>> kThreeByThree{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

}  // namespace

Page* createFisherPage(QWidget* parent) {
    return tablePage({"fisherpanel1", "fisher", "jszjgl", "jsfisherbutton1", "qcfisherbutton1", "计算直接概率",
                      {"发生数", "未发生数", "样本数"}, {"一", "二", "合计"}, kThreeByThree},
                     parent);
}

// Variable 1 down the side, variable 2 across, totals in the last row and
// column, the cell letters beside the inputs.
Page* createPairedPage(QWidget* parent) {
    return tablePage({"pdzlpanel1", "pdzl", "jspdzl", "jspdzlbutton1", "qcpdzlbutton1", "计算配对样本",
                      {"+", "-", "合计"}, {"+", "-", "合计"}, kThreeByThree, "变量2", "变量1", 110,
                      "配对资料卡方检验", "McNemar’s Test"},
                     parent);
}

}  // namespace velmora::chi_square
