/*
 * Builds the batch window: a title, one button per batch calculation, the input and result grids
 * each in a group box with its command menu, and a status bar. A calculation button passes its
 * action name to calculate. calculate looks the action up in the registry and runs it on the input
 * grid's model with the window's decimals. It then shows every message, takes any grid the outcome
 * wrote into the matching view as an undoable step, and moves the cursor to a refused count. Each
 * command's key works only while its grid, or a widget inside it, has the focus.
 */
#include "app/batch_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <exception>

#include "analyses/categorical/batch.h"
#include "analyses/registry.h"
#include "app/batch_grid.h"
#include "app/message_box.h"
#include "app/pages/form_kit.h"

namespace velmora {

namespace {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

BatchWindow::BatchWindow(const Decimals& dec, const QFont& font, QWidget* parent)
    : Page(parent, Qt::Window | Qt::WindowStaysOnTopHint), dec_(dec) {
    setObjectName("TForm6");
    // The window is deleted once closed, so a closed BatchWindow must not be used again;
    // closeEvent emits closed before that happens.
    setAttribute(Qt::WA_DeleteOnClose);
    // Application modal: no other window of the program takes input while this one is open.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("VelmoraV5.1");
    setFont(font);

    auto* title = new QLabel("四格表形式数据批量计算", this);
    title->setObjectName("TitlePanel");
    title->setAlignment(Qt::AlignCenter);

    auto* commands = new QHBoxLayout;
    // Each entry ties a button's object name and caption to the name of the registry action it
    // runs.
    const struct {
        const char* name;
        const char* caption;
        const char* action;
    } kCalculations[] = {{"pljsButton1", "计算四格表卡方", "jsplsgb"},
                         {"pljsButton2", "计算配对资料卡方", "jsplpdzl"},
                         {"pljsButton3", "Fisher精确检验", "jsplqqgl"}};
    for (const auto& calculation : kCalculations) {
        QPushButton* run = button(this, calculation.name, calculation.caption);
        const QString action = calculation.action;
        // The action name is also stored on the button as the kActionProperty property.
        run->setProperty(kActionProperty, action);
        paintDisabledSilver(run);
        // A button whose action the registry does not hold stays visible but disabled, painted
        // silver.
        run->setEnabled(find_action(calculation.action) != nullptr);
        // The action is captured by value, so each button runs its own action and not the loop's
        // last one.
        connect(run, &QPushButton::clicked, this, [this, action] { calculate(action); });
        commands->addWidget(run);
    }
    commands->addStretch();
    QPushButton* close = button(this, "Button5", "关闭");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    commands->addWidget(close);

    auto* bar = new QStatusBar(this);
    status_ = new QLabel(bar);
    status_->setObjectName("StatusBar1Panel0");
    bar->addWidget(status_, 1);

    // Input grid: only columns 2 and 3 are typed into, and 全选 takes columns 1 to 3. Result grid:
    // no typed columns, so every column may be pasted into or emptied, and 全选 takes columns 1 to
    // 8.
    input_ = new BatchGridView(batch_input_grid(), {2, 3}, 3, this);
    input_->setObjectName(kBatchInputGrid);
    result_ = new BatchGridView(batch_result_grid(), {}, 8, this);
    result_->setObjectName(kBatchResultGrid);
    auto* panels = new QHBoxLayout;
    const std::pair<BatchGridView*, const char*> kPanels[] = {{input_, "输入数据(可复制粘贴)"},
                                                              {result_, "计算结果"}};
    // The numbers 1 and 2 name each grid's menu and actions (PopupMenu1, acopy2). The result box
    // gets stretch 1 and takes the spare width, while the input box has stretch 0.
    for (int number = 1; number <= 2; ++number) {
        auto* box = new QGroupBox(kPanels[number - 1].second, this);
        auto* inside = new QVBoxLayout(box);
        inside->addWidget(kPanels[number - 1].first);
        buildCommands(kPanels[number - 1].first, number);
        panels->addWidget(box, number == 1 ? 0 : 1);
    }

    auto* column = new QVBoxLayout(this);
    column->addWidget(title);
    column->addLayout(commands);
    column->addLayout(panels, 1);
    column->addWidget(bar);
    // The cursor starts on grid row 1, the first row under the title row, in column 2, the first
    // typed column.
    input_->setCurrentCell(1, 2);
    input_->setFocus();
}

QWidget* BatchWindow::firstInput() const { return input_; }

// closed is emitted before the base handler runs, while the window and its grids still exist.
void BatchWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    Page::closeEvent(event);
}

// The grid's commands, in its popup menu (PopupMenu1, PopupMenu2) and on
// their keys while the grid has the focus.
void BatchWindow::buildCommands(BatchGridView* grid, int number) {
    grid->popupMenu()->setObjectName(QString("PopupMenu%1").arg(number));
    // Each command becomes one QAction owned by the grid. It is added to the grid so that its
    // shortcut works under WidgetWithChildrenShortcut, and it is added to the popup menu.
    const struct {
        const char* name;
        const char* caption;
        QKeySequence keys;
        void (BatchGridView::*slot)();
    } kCommands[] = {
        {"acopy", "复制", QKeySequence("Ctrl+C"), &BatchGridView::copySelection},
        {"apaste", "粘贴", QKeySequence("Ctrl+V"), &BatchGridView::pasteClipboard},
        {"aclean", "清除", QKeySequence("Ctrl+D"), &BatchGridView::cleanSelection},
        {"acut", "剪切", QKeySequence("Ctrl+X"), &BatchGridView::cutSelection},
        {"aclear", "清空", QKeySequence("Ctrl+E"), &BatchGridView::clearAll},
        {"aselall", "全选", QKeySequence("Ctrl+A"), &BatchGridView::selectColumns},
        {"aundo", "撤销", QKeySequence("Ctrl+Z"), &BatchGridView::undo},
        {"aredo", "重做", QKeySequence("Ctrl+Y"), &BatchGridView::redo},
    };
    for (const auto& command : kCommands) {
        auto* action = new QAction(command.caption, grid);
        // The object name is the command name followed by the panel number, as acopy1 or aredo2.
        action->setObjectName(QString("%1%2").arg(command.name).arg(number));
        action->setShortcut(command.keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, grid, command.slot);
        grid->addAction(action);
        // The separator goes in just before 撤销, so undo and redo form their own group at the end
        // of the menu.
        if (command.slot == &BatchGridView::undo) grid->popupMenu()->addSeparator();
        grid->popupMenu()->addAction(action);
    }
    connect(grid, &BatchGridView::notice, status_, &QLabel::setText);
}

void BatchWindow::calculate(const QString& action) {
    const ActionInfo* info = find_action(action.toStdString());
    if (!info) return;
    status_->setText("正在计算，请稍后...");
    ActionInput input;
    // The engine reads the input grid through a pointer to the view's own model, under the key
    // kBatchInputGrid.
    input.grids[kBatchInputGrid] = &input_->gridModel();
    input.dec = dec_;
    Outcome outcome;
    try {
        outcome = info->run(input);
    } catch (const std::exception&) {
        // A fault must not close the window and lose the tables typed in.
        outcome.messages.push_back("计算出错，请检查数据");
    }
    // Each message gets its own box, in order, and all of them are shown before any grid is
    // replaced.
    for (const std::string& message : outcome.messages) showMessage(this, QString::fromStdString(message));
    // Only the grids the outcome wrote are taken, and each one becomes a single undo step in its
    // view.
    if (const auto written = outcome.grids.find(kBatchInputGrid); written != outcome.grids.end())
        input_->setGrid(written->second);
    if (const auto written = outcome.grids.find(kBatchResultGrid); written != outcome.grids.end())
        result_->setGrid(written->second);
    // A count the calculation refused: the cursor waits on it.
    if (!outcome.messages.empty())
        if (const auto cell = batch_refused_cell(input_->gridModel())) {
            input_->setFocus();
            input_->setCurrentCell(cell->first, cell->second);
        }
    // A calculation stopped by its message is no longer running: the status
    // bar keeps the message, why nothing was computed.
    status_->setText(outcome.messages.empty() ? QString("计算完成") : QString::fromStdString(outcome.messages.back()));
}

}  // namespace velmora
