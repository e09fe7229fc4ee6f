// The analysis navigator: group actions, navigation actions and the page
// switching they share, all driven by the tables of navigator.h.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "analyses/registry.h"
#include "app/batch_window.h"
#include "app/grids/grid_view.h"
#include "app/main_window.h"
#include "app/pages/page.h"

namespace velmora {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// An example chosen by a control serves while the page's control shows the
// example's text for it.
bool servesChoice(const Example& example, const Page* page) {
    if (example.chosen_by.empty() || !page) return true;
    const auto texts = page->controlTexts();
    const auto shown = texts.find(example.chosen_by);
    const auto wanted = example.texts.find(example.chosen_by);
    return shown != texts.end() && wanted != example.texts.end() && shown->second == wanted->second;
}

// The n-th example registered for a group's sub-analysis ("示例1", "示例2")
// and, when a page is given, the choice its controls show.
const Example* exampleFor(std::string_view group, int sub, bool second, const Page* page = nullptr) {
    int seen = 0;
    for (const Example& example : all_examples())
        if (example.group == group && example.sub == sub && servesChoice(example, page) &&
            seen++ == (second ? 1 : 0))
            return &example;
    return nullptr;
}

}  // namespace

int MainWindow::sub(std::string_view group) const {
    auto found = subs_.find(group);
    return found == subs_.end() ? 0 : found->second;
}

bool MainWindow::openGroup(int number) {
    const nav::Group* group = nav::groupByNumber(number);
    if (group) runGroup(*group);
    return group != nullptr;
}

bool MainWindow::available(const nav::Item& item) const { return item.main_page != nav::kNone; }

void MainWindow::enterGroup(const nav::Group& group) {
    group_number_ = group.number;
    paintGroupButtons();
    if (!group.status0.empty()) setStatus(group.status0, group.status1);
    if (group.shows_result_tab) resultTabs_->setCurrentIndex(0);
}

void MainWindow::runGroup(const nav::Group& group) {
    enterGroup(group);
    const nav::Item* item = nullptr;
    if (!group.always_first && settings_.menu_pos_on())
        item = nav::findItem(group.key, settings_.menu_pos_list[group.number]);
    if (!item || !available(*item)) item = &nav::firstItem(group);
    navigate(*item);
}

void MainWindow::navigate(const nav::Item& item) {
    // "批量计算" is a window of its own, not a page.
    if (item.main_page == nav::kNone) {
        openBatchWindow(item);
        return;
    }
    const nav::Group& group = *nav::findGroup(item.group);
    // A menu item of another group makes that group current first, so the
    // remembered analysis and the group buttons never disagree.
    if (group.number != group_number_) enterGroup(group);
    current_ = &item;
    subs_[std::string(item.group)] = item.sub;
    settings_.menu_pos_list[group_number_] = item.sub;

    Page* page = pageFor(item);
    toolPage(group);
    findChild<QStackedWidget*>("leftNotebook1")->setCurrentIndex(0);
    toolbarNotebook_->setCurrentIndex(group.number);
    mainNotebook_->setCurrentIndex(item.main_page);
    if (item.main_page == nav::kFormsPage)
        formsNotebook_->setCurrentIndex(item.forms_page);
    else
        gridTitleNotebook_->setCurrentIndex(group.number);
    if (item.inner_page != nav::kNone)
        if (auto* notebook = findChild<QStackedWidget*>(qs(group.notebook)))
            notebook->setCurrentIndex(item.inner_page);
    if (item.tab != nav::kNone)
        if (auto* tabs = findChild<QTabWidget*>(qs(group.tab_control))) tabs->setCurrentIndex(item.tab);

    findChild<QAction*>(qs(item.action))->setChecked(true);
    statusBar()->clearMessage();
    if (!item.status0.empty()) setStatus(item.status0, item.status1);
    page->applySub(item.sub);
    // A sub-analysis may have built a part of the page just now.
    enableCalculateButtons(page);
    if (!item.button_caption.empty()) setButtonCaption(page, item.calculate, item.button_caption);
    updateExampleButtons(item);
    clearResult();
    focusInput(page, true);
}

Page* MainWindow::pageFor(const nav::Item& item) {
    const PagePlace place = placeOf(item);
    if (auto built = pages_.find(place); built != pages_.end()) return built->second;
    // The title strips are on the raw-data page.
    if (item.main_page == nav::kRawDataPage) rawGrid();
    std::vector<const nav::Item*> here;
    for (const nav::Item& other : nav::items())
        if (other.main_page == item.main_page && placeOf(other) == place) here.push_back(&other);
    QWidget* holder = holders_.at(place);
    Page* page = buildPage(here, holder);
    holder->layout()->addWidget(page);
    pages_[place] = page;
    bindPage(page);
    if (complete_) page->buildHidden();
    enableCalculateButtons(page);
    const nav::Group& group = *nav::findGroup(item.group);
    if (auto* tabs = page->findChild<QTabWidget*>(qs(group.tab_control)); tabs && !group.tab_control.empty())
        connect(tabs, &QTabWidget::currentChanged, this,
                [this, &group, page](int tab) { tabChanged(group, page, tab); });
    return page;
}

Page* MainWindow::currentPage() const { return current_ ? pages_.at(placeOf(*current_)) : nullptr; }

void MainWindow::paintGroupButtons() {
    for (const nav::Group& group : nav::groups()) {
        if (group.button.empty()) continue;
        auto* button = findChild<QToolButton*>(qs(group.button));
        // 0xFFE8CC in the Windows BGR order marks the current group. A
        // palette, not a style sheet: a style sheet would keep the window's
        // font from the button.
        const QColor colour = group.number == group_number_ ? QColor(0xCC, 0xE8, 0xFF) : QColor(Qt::white);
        QPalette colours = button->palette();
        colours.setColor(QPalette::Button, colour);
        button->setPalette(colours);
        button->setAutoFillBackground(true);
    }
}

void MainWindow::setStatus(std::string_view panel0, std::string_view panel1) {
    status0_->setText(qs(panel0));
    status1_->setText(qs(panel1));
}

void MainWindow::setButtonCaption(Page* page, std::string_view action, std::string_view caption) {
    for (auto* button : page->findChildren<QAbstractButton*>())
        if (button->property(kActionProperty).toString() == qs(action)) button->setText(qs(caption));
}

void MainWindow::updateExampleButtons(const nav::Item& item) {
    const nav::Group& group = *nav::findGroup(item.group);
    const int current = sub(group.key);
    const Page* page = pageFor(item);
    if (auto* first = findChild<QToolButton*>(qs(group.example_button)))
        first->setEnabled(exampleFor(group.key, current, false, page) != nullptr);
    // An empty name would find the first unnamed tool button (the tool bar's).
    if (group.example2_button.empty()) return;
    if (auto* second = findChild<QToolButton*>(qs(group.example2_button))) {
        second->setVisible(item.second_example);
        second->setEnabled(exampleFor(group.key, current, true, page) != nullptr);
    }
}

void MainWindow::focusInput(Page* page, bool toFirstCell) {
    if (toFirstCell && mainNotebook_->currentIndex() == nav::kRawDataPage)
        rawGrid()->setCurrentCell(2, 1);
    QWidget* input = page->firstInput();
    if (!input && mainNotebook_->currentIndex() == nav::kRawDataPage) input = rawGrid();
    if (input) input->setFocus();
    enableGridCommands();
}

// While the batch window is open its group's sub-analysis is the batch's;
// closed, the page still shown is the group's again, its examples with it.
void MainWindow::openBatchWindow(const nav::Item& item) {
    const std::string group(item.group);
    const int shown = sub(group);
    subs_[group] = item.sub;
    if (current_) updateExampleButtons(*current_);
    auto* batch = new BatchWindow(settings_.dec, font(), this);
    connect(batch, &BatchWindow::closed, this, [this, group, shown] {
        subs_[group] = shown;
        if (current_) updateExampleButtons(*current_);
    });
    batch->showMaximized();
}

void MainWindow::tabChanged(const nav::Group& group, Page* page, int tab) {
    subs_[std::string(group.key)] = tab + 1;
    if (current_) updateExampleButtons(*current_);
    page->applySub(tab + 1);
    enableCalculateButtons(page);
    focusInput(page, false);
}

void MainWindow::enableGridCommands() {
    const bool rawData = mainNotebook_->currentIndex() == nav::kRawDataPage;
    for (QAction* action : gridActions_) action->setEnabled(rawData);
}

void MainWindow::runExample(bool second) {
    if (!current_) return;
    // The group's sub variable, not the item: the four-fold tabs change it.
    Page* page = pageFor(*current_);
    const Example* example = exampleFor(current_->group, sub(current_->group), second, page);
    if (!example) return;
    // What the status bar said of the grid ("已打开…") is no longer so: it
    // describes the analysis again.
    statusBar()->clearMessage();
    if (!current_->status0.empty())
        setStatus(current_->status0, current_->status1);
    else
        status1_->clear();
    if (GridView* view = grid(QString::fromStdString(example->grid_name))) {
        // The example replaces what the user typed; one Ctrl+Z brings it back.
        GridView::Step step(*view);
        if (view->kind() == GridKind::RawData) {
            view->clearGrid();
            view->setDataRowCount(std::max(settings_.row_num, int(example->grid.size())));
            GridModel& model = view->gridModel();
            for (std::size_t r = 0; r < example->grid.size(); ++r)
                for (std::size_t c = 0; c < example->grid[r].size(); ++c)
                    model.setCell(int(r) + 1, int(c) + 1, example->grid[r][c]);
            view->reloadGrid();
            for (const auto& [column, width] : example->column_widths) view->setColumnWidth(column - 1, width);
            for (const int column : example->ticked) view->setColumnChecked(column, true);
        } else {
            std::string block;
            for (const auto& line : example->grid) {
                for (std::size_t c = 0; c < line.size(); ++c) block += (c ? "\t" : "") + line[c];
                block += "\r\n";
            }
            GridModel model = view->gridModel();
            pasteWholeTable(model, block, view->kind() == GridKind::SquareTable);
            view->setGrid(model);
        }
    }
    page->applyControlTexts(example->texts);
    example_note_ = example->note;
    if (example->runs && !example->action.empty()) runAction(page, QString::fromStdString(example->action));
}

}  // namespace velmora
