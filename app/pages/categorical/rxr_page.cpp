// kfNotebook1 page 3 (kfrrPage3): the R×R paired table in the grid SGrid2
// and its number of categories.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "analyses/categorical/contingency.h"
#include "app/grids/grid_view.h"
#include "app/pages/categorical/chi_square_pages.h"
#include "app/pages/categorical/up_down_edit.h"
#include "app/pages/form_kit.h"

namespace velmora::chi_square {

namespace {

// The R×R page: a spinner holds the number of categories, and the engine's rxr_ functions reshape
// or empty the grid. The page only hands them the spinner's value and then shows the grid they
// return.
class RxrPage : public Page {
public:
    explicit RxrPage(QWidget* parent) : Page(parent) {
        setObjectName("kfrrPage3");
        auto* title = new QLabel("多分类配对资料卡方检验", this);
        title->setAlignment(Qt::AlignCenter);
        auto* subtitle = new QLabel("McNemar-Bowker Test", this);
        subtitle->setAlignment(Qt::AlignCenter);

        // Starts at 3 categories, with 2 the least and UpDownEdit's default maximum the most.
        size_ = new UpDownEdit(this, "rrEdit1", 3, 2);
        grid_ = new GridView(GridKind::SquareTable, this);
        grid_->setObjectName(kRxrGrid);
        // This button and a calculate request from the grid both emit
        // calculateRequested("jsrrpdzl"), so either one starts the same action.
        QPushButton* calculate = calculateButton(this, this, "jsrrButton1", "jsrrpdzl", "计算", "计算R×R列联表");
        auto* clear = new QPushButton("清除", this);
        clear->setObjectName("qcrrButton1");
        clear->setAutoDefault(false);
        auto* controls = new QHBoxLayout;
        controls->addWidget(new QLabel("分类数", this));
        controls->addWidget(size_);
        controls->addSpacing(16);
        controls->addWidget(calculate);
        controls->addWidget(clear);
        controls->addStretch();

        auto* column = new QVBoxLayout(this);
        column->addWidget(title);
        column->addWidget(subtitle);
        column->addLayout(controls);
        column->addWidget(grid_, 1);

        // clicked fires only on arrow steps, so the setValue in followGrid does not reshape the
        // grid a second time.
        connect(size_, &UpDownEdit::clicked, this, [this] {
            reshape([this](GridModel& grid) { rxr_set_size(grid, size_->value()); });
        });
        connect(clear, &QPushButton::clicked, this, [this] {
            // The clear request goes out first. The grid is then emptied at the current size, and
            // the cursor returns to cell (1, 1).
            emit clearRequested();
            reshape([this](GridModel& grid) { rxr_clear(grid, size_->value()); });
            grid_->setCurrentCell(1, 1);
            grid_->setFocus();
        });
        connect(grid_, &GridView::calculateRequested, this, [this] { emit calculateRequested("jsrrpdzl"); });
        // A table pasted whole is squared; its side, brought within what the
        // spinner shows, is the number of categories. An undo may put back
        // another side.
        grid_->setTableBounds({2, 2, size_->maximum(), size_->maximum()});
        // A paste or an undo can change the grid's side without the spinner, so both lead back to
        // followGrid.
        connect(grid_, &GridView::tablePasted, this, &RxrPage::followGrid);
        connect(grid_, &GridView::historyRestored, this, &RxrPage::followGrid);
    }

    QWidget* firstInput() const override { return grid_; }

    // Entering the page (rrpdzlExecute).
    void applySub(int) override { reshape(rxr_refresh_headers); }

private:
    // Each change works on a copy of the grid's model and hands the whole result back with a
    // single setGrid call.
    template <class Change>
    void reshape(Change change) {
        GridModel grid = grid_->gridModel();
        change(grid);
        grid_->setGrid(grid);
    }

    void followGrid() {
        const GridModel& grid = grid_->gridModel();
        // Row 0 is left out of the side, so a grid of 5 rows gives a side of 4.
        const int side = grid.rowCount() - 1;
        // A last row labelled 合计 in column 0 is a totals row and is not counted: with side 4 that
        // gives 3 categories, and without the label it gives 4.
        size_->setValue(grid.cell(side, 0) == "合计" ? side - 1 : side);
    }

    UpDownEdit* size_;
    GridView* grid_;
};

}  // namespace

Page* createRrPage(QWidget* parent) { return new RxrPage(parent); }

}  // namespace velmora::chi_square
