#pragma once
// BatchWindow, "四格表形式数据批量计算": up to 100 four-fold tables typed or
// pasted into an input grid, three calculations listing their results in a
// result grid. It stays on top of the main window, opens maximised and is
// released when closed. It is the page of the navigator's "批量计算", a
// window of its own.
#include "app/pages/page.h"
#include "settings/decimals.h"

class QLabel;

namespace velmora {

class BatchGridView;

class BatchWindow : public Page {
    Q_OBJECT
public:
    BatchWindow(const Decimals& dec, const QFont& font, QWidget* parent = nullptr);

    QWidget* firstInput() const override;

    BatchGridView* inputGrid() const { return input_; }
    BatchGridView* resultGrid() const { return result_; }

    // batch_fourfold, batch_paired_fourfold, batch_fisher: runs the engine action on the input grid.
    void calculate(const QString& action);

signals:
    // The user closed the window ("关闭" or the title bar).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCommands(BatchGridView* grid, int number);

    Decimals dec_;
    BatchGridView* input_;
    BatchGridView* result_;
    QLabel* status_;
};

}  // namespace velmora
