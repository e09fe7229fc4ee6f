/*
 * Builds the descriptive-statistics title page: a stacked widget with one page that holds the
 * "jsjbtjl" calculate button and ten check boxes choosing the statistics the report shows. Every
 * box starts checked, so by default the report shows all ten. The page has no edit, so the grid
 * takes the focus.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>

#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Descriptive statistics: which statistics the report shows.
class DescriptivesTitlePage : public Page {
public:
    explicit DescriptivesTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("jbtjtitlePage0");
        auto* notebook = new QStackedWidget(this);
        notebook->setObjectName("jbtjNotebook1");
        auto* page = new QWidget(notebook);
        page->setObjectName("tjlPage0");
        notebook->addWidget(page);

        // Each entry pairs a box's objectName with its caption; the order of the entries fixes
        // each box's cell in the grid.
        static constexpr struct {
            const char* name;
            const char* caption;
        } kBoxes[] = {
            {"msjbCheckBox1", "基本统计量"}, {"mszxqjCheckBox1", "置信区间"},
            {"msjwjzCheckBox1", "截尾均值"}, {"msjcCheckBox1", "极差"},
            {"msbzwCheckBox1", "标准误"},    {"msbyxsCheckBox1", "变异系数"},
            {"mszwsCheckBox1", "中位数"},    {"mssfwCheckBox1", "四分位数"},
            {"mszsCheckBox1", "众数"},       {"mszybCheckBox1", "总统计量"},
        };
        auto* boxes = new QGridLayout;
        int index = 0;
        for (const auto& box : kBoxes) {
            auto* check = new QCheckBox(box.caption, page);
            check->setObjectName(box.name);
            check->setChecked(true);
            // Five boxes to a row: index / 5 is the row and index % 5 the column, so the ten boxes
            // fill two rows, and index 7 lands in row 1, column 2.
            boxes->addWidget(check, index / 5, index % 5);
            ++index;
        }
        auto* row = new QHBoxLayout(page);
        row->addWidget(calculateButton(this, this, "jsjbtjButton1", "jsjbtjl", "计算"));
        row->addSpacing(12);
        row->addLayout(boxes);
        row->addStretch();
        // The outer layout has no margins, so the stacked widget fills the whole page.
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(notebook);
    }
    QWidget* firstInput() const override { return nullptr; }
};

}  // namespace

// The only way to make this page: the class lives in an anonymous namespace.
Page* createDescriptivesTitlePage(QWidget* parent) { return new DescriptivesTitlePage(parent); }

}  // namespace velmora
