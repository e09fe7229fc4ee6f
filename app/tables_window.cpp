/*
 * Builds the tables dialog as a stacked widget of four pages, each a centred bold heading over one
 * grid or over a tab widget of grids; the two-sample rank-sum tab puts a legend label beside its
 * grid. Each grid is a TableGrid over the critical table its object name looks up. Page indexes
 * follow the order of adding, so selectPage(0..3) picks χ², t, F and rank-sum. showEvent takes the
 * owning window's font first, then fits every grid's columns to it.
 */
#include "app/tables_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/tables/table_grid.h"

namespace velmora {

namespace {

// Explains the four sub-rows of the two-sample table.
constexpr const char* kRankSumLegend =
    "        单侧        双侧\n"
    "1行    P=0.05      P=0.10\n"
    "2行    P=0.025     P=0.05\n"
    "3行    P=0.01      P=0.02\n"
    "4行    P=0.005     P=0.01\n"
    "\n"
    "n1为较小n";

// Dereferences what critical_table returns for the name, so each name passed here must be one it
// holds.
QWidget* grid(const char* name, QWidget* parent) {
    return new TableGrid(*critical_table(name), parent);
}

QWidget* page(const char* name, const char* title, QWidget* body, QWidget* parent) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(name);
    auto* layout = new QVBoxLayout(holder);
    auto* heading = new QLabel(title, holder);
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    // pointSize() is -1 for a font sized in pixels, so such a font falls back to 14 points; a
    // 9-point font becomes 13.
    big.setPointSize(big.pointSize() > 0 ? big.pointSize() + 4 : 14);
    big.setBold(true);
    heading->setFont(big);
    layout->addWidget(heading);
    // The grids are created under the dialog and are moved here into the page holder.
    body->setParent(holder);
    layout->addWidget(body, 1);
    return holder;
}

QTabWidget* tabs(const char* name, QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(name);
    return tabs;
}

QWidget* rankSumTab(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->addWidget(grid("zhzbStringGrid2", holder), 1);
    auto* legend = new QLabel(kRankSumLegend, holder);
    legend->setObjectName("zhzbLabel1");
    legend->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(legend);
    return holder;
}

}  // namespace

TablesWindow::TablesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm4");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName("jzbNotebook1");
    notebook_->addWidget(page("kfzbPage0", "卡方检验临界值表", grid("kfzbStringGrid1", this), notebook_));
    notebook_->addWidget(page("tzbPage1", "t检验临界值表", grid("tzbStringGrid1", this), notebook_));

    QTabWidget* f = tabs("fzbPageControl1", this);
    f->addTab(grid("fzbStringGrid1", f), "方差分析单尾(α=0.05)/方差齐性检验双尾(α/2=0.05)");
    f->addTab(grid("fzbStringGrid2", f), "方差分析单尾(α=0.01)");
    notebook_->addWidget(page("fzbPage2", "F检验临界值表", f, notebook_));

    QTabWidget* t = tabs("zhzbPageControl1", this);
    t->addTab(grid("zhzbStringGrid1", t), "配对比较的符号秩和检验");
    t->addTab(rankSumTab(t), "两样本比较的秩和检验");
    notebook_->addWidget(page("zhzbPage3", "秩和检验T临界值表", t, notebook_));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(notebook_);
}

void TablesWindow::selectPage(int page) { notebook_->setCurrentIndex(page); }

void TablesWindow::showEvent(QShowEvent* event) {
    if (parentWidget()) setFont(parentWidget()->window()->font());
    setWindowTitle("VelmoraV5.1");
    // Widths are fitted after the font change above, so the columns match the font actually drawn.
    for (auto* grid : findChildren<TableGrid*>()) grid->resizeColumnsToContents();
    QDialog::showEvent(event);
}

}  // namespace velmora
