// kfNotebook1 page 1 (kfhclPage1): the R×C table in the grid SGrid1, its
// three layouts, the row and column counts, the pairwise options and the
// request for the exact test. What
// the controls do to the grid is the engine's (analyses/categorical/
// contingency.h); the page only reads the controls and shows the grid, and
// the controls follow the grid wherever it changes without them (a paste,
// an undo), so that they never disagree.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "analyses/categorical/contingency.h"
#include "app/grids/grid_view.h"
#include "app/pages/categorical/chi_square_pages.h"
#include "app/pages/categorical/up_down_edit.h"
#include "app/pages/form_kit.h"

namespace velmora::chi_square {

namespace {

class RxcPage : public Page {
public:
    explicit RxcPage(QWidget* parent) : Page(parent) {
        setObjectName("kfhclPage1");
        auto* title = new QLabel("独立样本行乘列资料卡方检验", this);
        title->setAlignment(Qt::AlignCenter);

        auto* layouts = new QHBoxLayout;
        const char* captions[] = {"行列表格式", "使用样本数、发生数格式", "使用样本数、发生率格式"};
        for (int i = 0; i < 3; ++i) {
            radios_[i] = new QRadioButton(captions[i], this);
            radios_[i]->setObjectName(QString("hclRadioButton%1").arg(i + 1));
            layouts->addWidget(radios_[i]);
            connect(radios_[i], &QRadioButton::toggled, this, [this, i](bool on) {
                if (on) chooseLayout(static_cast<RxcLayout>(i + 1));
            });
        }
        layouts->addStretch();

        rows_ = new UpDownEdit(this, "hclEdit1", 2, 0);
        cols_ = new UpDownEdit(this, "hclEdit2", 2, 0);
        pairwise_ = new QCheckBox("两两比较", this);
        pairwise_->setObjectName("hclCheckBox1");
        bonferroni_ = new QCheckBox("Bonferroni校正", this);
        bonferroni_->setObjectName("hclCheckBox2");
        bonferroni_->setEnabled(false);
        // Asks for the exact test where no small expected count calls for it.
        auto* exact = new QCheckBox("Fisher精确概率", this);
        exact->setObjectName("hclCheckBox3");
        auto* sizes = new QHBoxLayout;
        sizes->addWidget(new QLabel("行", this));
        sizes->addWidget(rows_);
        sizes->addSpacing(8);
        sizes->addWidget(new QLabel("列", this));
        sizes->addWidget(cols_);
        sizes->addSpacing(16);
        sizes->addWidget(pairwise_);
        sizes->addWidget(bonferroni_);
        sizes->addWidget(exact);
        sizes->addStretch();

        grid_ = new GridView(GridKind::Table, this);
        grid_->setObjectName(kRxcGrid);
        QPushButton* calculate = calculateButton(this, this, "jshclbutton1", "jshcl", "计算", "计算行×列");
        auto* clear = new QPushButton("清除", this);
        clear->setObjectName("qchclbutton1");
        clear->setAutoDefault(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(calculate);
        buttons->addWidget(clear);
        buttons->addStretch();

        auto* column = new QVBoxLayout(this);
        column->addWidget(title);
        column->addLayout(layouts);
        column->addLayout(sizes);
        column->addLayout(buttons);
        column->addWidget(grid_, 1);

        {
            // The page opens on the table layout with Bonferroni not yet offered.
            const QSignalBlocker quiet(radios_[0]);
            radios_[0]->setChecked(true);
        }
        connect(rows_, &UpDownEdit::clicked, this, &RxcPage::rowsChanged);
        connect(cols_, &UpDownEdit::clicked, this, &RxcPage::columnsChanged);
        connect(pairwise_, &QCheckBox::toggled, this, [this](bool on) {
            bonferroni_->setEnabled(on);
            bonferroni_->setChecked(on);
        });
        connect(clear, &QPushButton::clicked, this, &RxcPage::clearTable);
        connect(grid_, &GridView::calculateRequested, this, [this] { emit calculateRequested("jshcl"); });
        connect(grid_, &GridView::tablePasted, this, &RxcPage::followPastedTable);
        connect(grid_, &GridView::historyRestored, this, &RxcPage::followGrid);
        grid_->setDataSize([this] {
            const TableSize size = rxc_data_size(grid_->gridModel());
            return std::pair{size.rows, size.cols};
        });
        limitPastes();
    }

    QWidget* firstInput() const override { return grid_; }

    // Entering the page (hclExecute).
    void applySub(int) override {
        reshape([this](GridModel& grid) { rxc_refresh_headers(grid, layout()); });
        grid_->verticalHeader()->setFixedWidth(50);
    }

private:
    RxcLayout layout() const {
        if (radios_[1]->isChecked()) return RxcLayout::Events;
        if (radios_[2]->isChecked()) return RxcLayout::Rates;
        return RxcLayout::Table;
    }

    // The cells a change hides are kept aside, and those it shows again
    // come back from there.
    template <class Change>
    void reshape(Change change) {
        GridModel grid = grid_->gridModel();
        const TableSize before = rxc_data_size(grid);
        rxc_keep_cells(kept_, grid);
        change(grid);
        rxc_show_kept(grid, kept_, before);
        grid_->setGrid(grid);
    }

    void enableFor(RxcLayout shown) {
        const bool table = shown == RxcLayout::Table;
        pairwise_->setEnabled(table);
        bonferroni_->setEnabled(table);
        cols_->setEnabled(table);
    }

    // A pasted table takes the sizes the spinners can show, the two
    // summary columns in the summary layouts.
    void limitPastes() {
        const bool table = layout() == RxcLayout::Table;
        grid_->setTableBounds({2, 2, rows_->maximum(), table ? cols_->maximum() : 2});
    }

    // hclhlbxz, hclfssxz, hclfslxz.
    void chooseLayout(RxcLayout chosen) {
        enableFor(chosen);
        if (chosen != RxcLayout::Table) cols_->setValue(2);
        limitPastes();
        reshape([&](GridModel& grid) { rxc_choose_layout(grid, chosen, rows_->value(), cols_->value()); });
        grid_->setFocus();
    }

    void rowsChanged() {
        if (rows_->value() < 2) rows_->setValue(2);
        reshape([this](GridModel& grid) { rxc_set_rows(grid, rows_->value(), cols_->value()); });
    }

    void columnsChanged() {
        if (cols_->value() < 2) cols_->setValue(2);
        if (layout() != RxcLayout::Table) return;
        reshape([this](GridModel& grid) { rxc_set_columns(grid, rows_->value(), cols_->value()); });
    }

    // Hidden cells go too: a table cleared shows none of them again.
    void clearTable() {
        emit clearRequested();
        kept_ = GridModel();
        GridModel grid = grid_->gridModel();
        rxc_clear(grid, layout(), rows_->value(), cols_->value());
        grid_->setGrid(grid);
        grid_->setCurrentCell(1, 1);
        grid_->setFocus();
    }

    // A table pasted whole is a new table: it sets the counts of rows (and,
    // as a table, columns), and nothing of the one before comes back.
    void followPastedTable() {
        kept_ = GridModel();
        followGrid();
    }

    // The layout, spinners and paste limits as the grid shows them.
    void followGrid() {
        const GridModel& grid = grid_->gridModel();
        const RxcLayout shown = rxc_layout_of(grid);
        const TableSize size = rxc_data_size(grid);
        {
            const QSignalBlocker quiet(radios_[int(shown) - 1]);
            radios_[int(shown) - 1]->setChecked(true);
        }
        enableFor(shown);
        bonferroni_->setEnabled(shown == RxcLayout::Table && pairwise_->isChecked());
        rows_->setValue(size.rows);
        cols_->setValue(shown == RxcLayout::Table ? size.cols : 2);
        limitPastes();
    }

    QRadioButton* radios_[3];
    UpDownEdit* rows_;
    UpDownEdit* cols_;
    QCheckBox* pairwise_;
    QCheckBox* bonferroni_;
    GridView* grid_;
    GridModel kept_;
};

}  // namespace

Page* createRcPage(QWidget* parent) { return new RxcPage(parent); }

}  // namespace velmora::chi_square
