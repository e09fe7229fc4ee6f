/*
 * Assembles the main window from named QActions, made first by buildActions, then the menus, a top
 * panel of group buttons, a splitter holding the left panel (tool pages, raw-data grid, forms
 * pages) and the right panel (result tabs and a side strip), and a status bar. Menus, toolbars and
 * buttons find actions by object name with findChild, so an action must exist before anything
 * looks it up. Much is built late: a tool page when its group is first entered, the raw-data page
 * and its grid commands on the first rawGrid() call, and the statistics submenus on first opening.
 * buildRest builds whatever is still missing and sets complete_.
 */
#include "app/main_window.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "analyses/registry.h"
#include "app/about_dialog.h"
#include "app/batch_window.h"
#include "app/chart_view.h"
#include "app/data_file_commands.h"
#include "app/flow_layout.h"
#include "app/help_dialog.h"
#include "app/fonts.h"
#include "app/grids/chooser_strip.h"
#include "app/grids/grid_view.h"
#include "app/message_box.h"
#include "app/page_stack.h"
#include "app/pages/page.h"
#include "app/report_file_commands.h"
#include "app/result_view.h"
#include "app/settings_dialog.h"
#include "app/tab_order.h"
#include "app/tables_window.h"

namespace velmora {

namespace {

QWidget* namedWidget(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

// Converts by explicit length, so a string_view need not end in a terminator.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

// An empty settingsDir falls back to the program's folder; the chosen path is kept as a
// std::string.
MainWindow::MainWindow(const QString& settingsDir, QWidget* parent)
    : QMainWindow(parent),
      settings_dir_((settingsDir.isEmpty() ? QApplication::applicationDirPath() : settingsDir)
                        .toStdString()) {
    useChineseApplicationFont();
    setObjectName("TForm1");
    setWindowTitle("VelmoraV5.1");
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(1200, 720);
    // The settings come before the widgets: each widget is then made in the
    // interface font they name, rather than laid out again when it changes.
    readStartupSettings();

    buildActions();
    // Before the first caption of a button, which waits for the session bus
    // (StartupWarmup): the menus do not.
    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Every panel is made inside its final parent: moving a built panel
    // restyles all of its widgets.
    layout->addWidget(buildTopPanel(central));
    splitter_ = new QSplitter(Qt::Horizontal, central);
    splitter_->setObjectName("mainSplitter1");
    splitter_->addWidget(buildLeftPanel(splitter_));
    splitter_->addWidget(buildRightPanel(splitter_));
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, &MainWindow::updateCollapseArrow);
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);
    buildStatusBar();
    // Focus moving into any widget of the main notebook calls enableGridCommands; focus moving
    // elsewhere leaves the commands as they were.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && mainNotebook_->isAncestorOf(now)) enableGridCommands();
    });
}

// Each action is a child of the window and carries an object name, which is how menus, toolbars
// and buttons find it later with findChild.
QAction* MainWindow::newAction(const QString& name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    return action;
}

void MainWindow::buildActions() {
    connect(newAction("shz", "设置"), &QAction::triggered, this, &MainWindow::openSettingsDialog);
    connect(newAction("tch", "退出"), &QAction::triggered, this, &QWidget::close);
    // There is no update and help service: both commands end where the
    // network check would fail.
    connect(newAction("jcgx", "检查更新"), &QAction::triggered, this,
            [this] { showMessage(this, "不能连接服务器8", MessageKind::Critical); });
    connect(newAction("bzh", "在线帮助"), &QAction::triggered, this,
            [this] { showMessage(this, "不能连接服务器6", MessageKind::Critical); });
    QAction* analysisHelp = newAction("sybz", "使用帮助");
    // F1 is a real window-wide shortcut, unlike the grid commands, whose keys showShortcut only
    // displays.
    analysisHelp->setShortcut(Qt::Key_F1);
    connect(analysisHelp, &QAction::triggered, this, &MainWindow::showAnalysisHelp);
    connect(newAction("gy", "关于..."), &QAction::triggered, this, [this] {
        AboutDialog about(this);
        about.exec();
    });
    // The tables window opens on the action's page, as wide as its table.
    static constexpr struct {
        const char* name;
        const char* caption;
        int page;
        int width;
    } kTables[] = {{"kfzb", "卡方值表", 0, 930}, {"tzb", "t值表", 1, 710}, {"fzb", "F值表", 2, 900},
                   {"zhzb", "T值表", 3, 900}};
    // Each lambda holds a reference to its kTables entry, which stays valid only because the array
    // is static.
    for (const auto& table : kTables)
        connect(newAction(table.name, table.caption), &QAction::triggered, this,
                [this, &table] { showTables(table.page, table.width); });

    // Each group gets a command action and a QActionGroup stored under its key; QActionGroup is
    // exclusive by default, so at most one item of a group is checked at a time.
    for (const nav::Group& group : nav::groups()) {
        connect(newAction(qs(group.action), qs(group.caption)), &QAction::triggered, this,
                [this, &group] { runGroup(group); });
        auto* exclusive = new QActionGroup(this);
        itemGroups_[std::string(group.key)] = exclusive;
    }
    for (const nav::Item& item : nav::items()) {
        QAction* action = newAction(qs(item.action), qs(item.caption));
        connect(action, &QAction::triggered, this, [this, &item] { navigate(item); });
        // Items with no main page stay uncheckable and join no group; they are enabled only when
        // find_action knows their calculate name.
        if (item.main_page == nav::kNone) {
            // "批量计算" opens a window of its own.
            action->setEnabled(find_action(item.calculate) != nullptr);
            continue;
        }
        action->setCheckable(true);
        // The item's group key must match a key stored by the group loop above.
        itemGroups_[std::string(item.group)]->addAction(action);
    }
}

void MainWindow::buildMenus() {
    // Their commands work the raw-data grid and come with it; a menu opened
    // before then brings both.
    editMenu_ = menuBar()->addMenu("编辑");
    formatMenu_ = menuBar()->addMenu("格式");
    // Opening either menu calls rawGrid, which on first use builds the raw-data page and then
    // fills both menus through buildGridCommands, before the menu is drawn.
    for (QMenu* menu : {editMenu_, formatMenu_}) connect(menu, &QMenu::aboutToShow, this, &MainWindow::rawGrid);
    // A submenu per group, as many as there are analyses: made when the menu
    // is first opened, or once the first frame is up.
    statisticsMenu_ = menuBar()->addMenu("统计");
    connect(statisticsMenu_, &QMenu::aboutToShow, this, &MainWindow::fillStatisticsMenu);
    QMenu* tables = menuBar()->addMenu("查表");
    // These lookups need buildActions to have made the named actions already.
    for (const char* name : {"kfzb", "tzb", "fzb", "zhzb"}) tables->addAction(findChild<QAction*>(name));
    menuBar()->addMenu("工具")->addAction(findChild<QAction*>("shz"));
    menuBar()->addMenu("更新")->addAction(findChild<QAction*>("jcgx"));
    QMenu* help = menuBar()->addMenu("帮助");
    help->addAction(findChild<QAction*>("sybz"));
    help->addAction(findChild<QAction*>("bzh"));
    help->addAction(findChild<QAction*>("gy"));
}

// Uses the current group number and that group's sub value. An unknown group and a missing page
// both end in the same message, and the dialog opens only once a page has loaded.
void MainWindow::showAnalysisHelp() {
    const nav::Group* group = nav::groupByNumber(group_number_);
    HelpDialog help(this);
    if (!group || !help.showPage(helpPageFor(group->key, sub(group->key)))) {
        showMessage(this, "没有找到帮助文件");
        return;
    }
    help.exec();
}

void MainWindow::fillStatisticsMenu() {
    // Running only into an empty menu makes the fill happen once, whether it comes from the menu
    // opening or from buildRest.
    if (!statisticsMenu_->isEmpty()) return;
    for (const nav::Group& group : nav::groups()) {
        QMenu* submenu = statisticsMenu_->addMenu(qs(group.caption));
        submenu->setObjectName(QString("%1Menu").arg(qs(group.action)));
        // Each submenu takes the items of its group in nav::items() order, reusing the actions
        // buildActions made.
        for (const nav::Item& item : nav::items())
            if (item.group == group.key) submenu->addAction(findChild<QAction*>(qs(item.action)));
    }
}

// Runs from buildGridCommands, after the grid actions and the open and save actions of
// DataFileCommands exist; every name here must match an action already made.
void MainWindow::fillGridMenus() {
    QMenu* edit = editMenu_;
    for (const char* name : {"aopen_grid3", "asave_grid3"}) edit->addAction(findChild<QAction*>(name));
    edit->addSeparator();
    edit->addAction(findChild<QAction*>("aundo_grid3"));
    edit->addAction(findChild<QAction*>("aredo_grid3"));
    edit->addSeparator();
    for (const char* name : {"aselall_grid3", "acut_grid3", "acopy_grid3", "apaste_grid3",
                             "aclean_grid3", "aclear_grid3"})
        edit->addAction(findChild<QAction*>(name));
    edit->addSeparator();
    for (const char* name : {"asave_jg1", "aprint_jg1"}) edit->addAction(findChild<QAction*>(name));
    for (const char* name : {"afont_grid3", "aincfont_grid3", "adecfont_grid3"})
        formatMenu_->addAction(findChild<QAction*>(name));
}

// Each group button takes the group's command action as its default action, so its caption,
// enabled state and click all come from that action.
QWidget* MainWindow::buildTopPanel(QWidget* parent) {
    topPanel_ = namedWidget(parent, "topPanel1");
    auto* row = new QHBoxLayout(topPanel_);
    row->setContentsMargins(4, 2, 4, 2);
    auto* tools = new QToolBar(topPanel_);
    tools->setObjectName("tcToolBar1");
    tools->addAction(findChild<QAction*>("shz"));
    tools->addAction(findChild<QAction*>("tch"));
    row->addWidget(tools);
    QWidget* buttons = namedWidget(topPanel_, "toptoolbarPanel1");
    auto* buttonRow = new FlowLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    for (const nav::Group* group : nav::buttonRow()) {
        auto* button = new QToolButton(buttons);
        button->setObjectName(qs(group->button));
        button->setDefaultAction(findChild<QAction*>(qs(group->action)));
        button->setAutoRaise(true);
        buttonRow->addWidget(button);
    }
    row->addWidget(buttons, 1);
    // Coloured before the window is first polished, which then styles them once.
    paintGroupButtons();
    // settings_ was read at the start of the constructor, before this runs.
    if (!settings_.toolbar) topPanel_->hide();
    return topPanel_;
}

// One button for each item of the group, in nav::items() order, then a fixed 8-pixel gap and one
// or two example buttons.
QWidget* MainWindow::buildToolPage(const nav::Group& group) {
    auto* page = new QWidget(toolbarNotebook_);
    page->setObjectName(QString("%1ToolPage").arg(qs(group.key)));
    auto* row = new FlowLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    for (const nav::Item& item : nav::items()) {
        if (item.group != group.key) continue;
        auto* button = new QToolButton(page);
        button->setObjectName(QString("%1ToolButton").arg(qs(item.action)));
        button->setDefaultAction(findChild<QAction*>(qs(item.action)));
        button->setAutoRaise(true);
        row->addWidget(button);
    }
    // The examples stand a little apart from the analyses.
    auto* gap = new QWidget(page);
    gap->setFixedSize(8, 1);
    row->addWidget(gap);
    auto addExample = [&](std::string_view name, std::string_view caption, bool second) {
        auto* button = new QToolButton(page);
        button->setObjectName(qs(name));
        button->setText(qs(caption));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, second] { runExample(second); });
        row->addWidget(button);
    };
    // A group with a second example button gets the numbered captions; otherwise it gets a single
    // button with the plain caption. The flag passed to runExample tells the two apart.
    const bool two = !group.example2_button.empty();
    addExample(group.example_button, two ? nav::kExample1Caption : nav::kExampleCaption, false);
    if (two) addExample(group.example2_button, nav::kExample2Caption, true);
    return page;
}

QWidget* MainWindow::buildLeftPanel(QWidget* parent) {
    leftPanel_ = namedWidget(parent, "leftPanel1");
    auto* outer = new QVBoxLayout(leftPanel_);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* leftNotebook = new PageStack(leftPanel_);
    leftNotebook->setObjectName("leftNotebook1");
    outer->addWidget(leftNotebook);
    QWidget* leftPage = namedWidget(leftNotebook, "leftPage0");
    leftNotebook->addWidget(leftPage);
    auto* column = new QVBoxLayout(leftPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A page per group number, each built when its group is first entered
    // (toolPage).
    toolbarNotebook_ = new PageStack(leftPage);
    toolbarNotebook_->setObjectName("toolbarNotebook1");
    // Tool and title pages are indexed by group number.
    toolPages_.assign(nav::groupPageCount(), nullptr);
    // As high as its buttons need once they wrap.
    toolbarNotebook_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(toolbarNotebook_);

    mainNotebook_ = new PageStack(leftPage);
    mainNotebook_->setObjectName("mainNotebook1");
    // Filled when first needed (rawGrid).
    rawDataPage_ = namedWidget(mainNotebook_, "grid3Page0");
    auto* rawColumn = new QVBoxLayout(rawDataPage_);
    rawColumn->setContentsMargins(0, 0, 0, 0);
    rawColumn->setSpacing(0);
    // The raw-data page is added first and the forms page second.
    mainNotebook_->addWidget(rawDataPage_);
    mainNotebook_->addWidget(buildFormsPage(mainNotebook_));
    column->addWidget(mainNotebook_, 1);
    return leftPanel_;
}

QWidget* MainWindow::toolPage(const nav::Group& group) {
    // Cached by group number; vector::at throws for a number at or beyond groupPageCount.
    QWidget*& page = toolPages_.at(group.number);
    if (page) return page;
    page = buildToolPage(group);
    // Tab visits the tool pages in their order, after the group buttons.
    QWidget* anchor = lastTabStop(topPanel_, nullptr);
    for (int index = 0; index < group.number; ++index)
        if (toolPages_[index]) anchor = lastTabStop(toolPages_[index], anchor);
    if (anchor) tabAfter(anchor, page);
    // Pads with blanks so that index group.number exists, swaps the blank there for the real page,
    // and deletes the blank. For example, if page 1 is showing while group 1 is built, insertion
    // pushes the blank to 2, and setCurrentIndex(1) then shows the new page. If page 3 is showing,
    // index 3 is shown again after the swap.
    padToolPages(group.number + 1);
    QWidget* blank = toolbarNotebook_->widget(group.number);
    const int current = toolbarNotebook_->currentIndex();
    toolbarNotebook_->insertWidget(group.number, page);
    toolbarNotebook_->removeWidget(blank);
    delete blank;
    toolbarNotebook_->setCurrentIndex(current);
    return page;
}

// Blank placeholders keep each tool page at the index equal to its group number.
void MainWindow::padToolPages(int count) {
    while (toolbarNotebook_->count() < count) toolbarNotebook_->addWidget(new QWidget(toolbarNotebook_));
}

GridView* MainWindow::rawGrid() {
    // The first call builds the raw-data page together with its grid commands; later calls return
    // the same grid.
    if (!rawGrid_) buildRawDataPage();
    return rawGrid_;
}

void MainWindow::buildRawDataPage() {
    QWidget* page = rawDataPage_;
    // The cast relies on buildLeftPanel having given rawDataPage_ a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(page->layout());
    gridTitleNotebook_ = new PageStack(page);
    gridTitleNotebook_->setObjectName("gridtitleNotebook1");
    // One title page for each group page index, so the indices match group numbers. A holder is
    // made only where some item places itself on the raw-data page at that index; every other
    // index gets an empty widget.
    for (int index = 0; index < nav::groupPageCount(); ++index) {
        const PagePlace place{nav::kRawDataPage, index, nav::kNone};
        const bool used = std::ranges::any_of(nav::items(), [&](const nav::Item& item) {
            return item.main_page == nav::kRawDataPage && placeOf(item) == place;
        });
        gridTitleNotebook_->addWidget(used ? pageHolder(gridTitleNotebook_, place) : new QWidget);
    }
    gridTitleNotebook_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(gridTitleNotebook_);

    rawGrid_ = new GridView(GridKind::RawData, page);
    rawGrid_->setObjectName("SGrid3");
    // The grid's starting row count comes from the settings read at startup.
    rawGrid_->setDataRowCount(settings_.row_num);
    connect(rawGrid_, &GridView::notice, this, &MainWindow::showNotice);
    chooserStrip_ = new ChooserStrip(rawGrid_, page);
    chooserStrip_->setObjectName("xzjslCheck1");
    column->addWidget(chooserStrip_);
    column->addWidget(rawGrid_, 1);
    // Tab reaches them after the tool pages.
    QWidget* anchor = lastTabStop(topPanel_, nullptr);
    for (QWidget* toolPage : toolPages_)
        if (toolPage) anchor = lastTabStop(toolPage, anchor);
    if (anchor) {
        tabAfter(anchor, rawGrid_);
        tabAfter(rawGrid_, chooserStrip_);
    }
    // The page may be showing already: shown now rather than a turn of the
    // event loop later, so that the grid can take the focus at once.
    gridTitleNotebook_->show();
    chooserStrip_->show();
    rawGrid_->show();
    buildGridCommands();
}

// Each grid command becomes a window action triggering a slot of rawGrid_. Its keys are only
// displayed by showShortcut, because the grid's own key handling serves them. Every action is
// collected in gridActions_.
void MainWindow::buildGridCommands() {

    const struct {
        const char* name;
        const char* caption;
        void (GridView::*slot)();
        QKeySequence keys;  // what the grid answers to, shown in the menus
    } commands[] = {
        {"aundo_grid3", "撤销", &GridView::undo, QKeySequence::Undo},
        {"aredo_grid3", "重做", &GridView::redo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"aselall_grid3", "全选", &GridView::selectAllCells, QKeySequence::SelectAll},
        {"acut_grid3", "剪切", &GridView::cutSelection, QKeySequence::Cut},
        {"acopy_grid3", "复制", &GridView::copySelection, QKeySequence::Copy},
        {"apaste_grid3", "粘贴", &GridView::pasteClipboard, QKeySequence::Paste},
        {"aclean_grid3", "删除", &GridView::deleteSelection, QKeySequence(Qt::Key_Delete)},
        {"aclear_grid3", "清空", &GridView::clearGrid, {}},
        {"afont_grid3", "表格字体", &GridView::chooseFont, {}},
        {"aincfont_grid3", "增大字号", &GridView::increaseFont, {}},
        {"adecfont_grid3", "减小字号", &GridView::decreaseFont, {}},
    };
    for (const auto& command : commands) {
        QAction* action = newAction(command.name, command.caption);
        showShortcut(action, command.keys);
        connect(action, &QAction::triggered, rawGrid_, command.slot);
        gridActions_.push_back(action);
    }
    // DataFileCommands is a child of the window, and its open and save actions join the grid
    // actions; its status text goes to the wide status panel.
    auto* files = new DataFileCommands(rawGrid_, this);
    connect(files, &DataFileCommands::status, this, [this](const QString& text) { status1_->setText(text); });
    gridActions_.push_back(files->openAction());
    gridActions_.push_back(files->saveAction());
    // Column choosing and restoring go to the chooser strip rather than to the grid.
    connect(newAction("axzjsl", "选择列"), &QAction::triggered, chooserStrip_,
            &ChooserStrip::chooseColumns);
    connect(newAction("ahyjsl", "还原"), &QAction::triggered, chooserStrip_,
            &ChooserStrip::resetChooser);
    // The menus are filled first, then the enabled state of the commands is set.
    fillGridMenus();
    enableGridCommands();
}

void MainWindow::buildRest() {
    // Builds every tool page still missing, then pads to the full count in case some group page
    // index has no group.
    for (const nav::Group& group : nav::groups()) toolPage(group);
    padToolPages(nav::groupPageCount());
    rawGrid();
    fillStatisticsMenu();
    // Each registered page builds its hidden parts, and its calculate buttons are then enabled by
    // whether their actions are registered.
    for (const auto& [place, page] : pages_) {
        page->buildHidden();
        enableCalculateButtons(page);
    }
    // jg1p, the second report view, is never shown.
    QWidget* resultSheet = resultView_->parentWidget();
    auto* hiddenView = new ResultView(resultSheet);
    hiddenView->setObjectName("jg1p");
    hiddenView->hide();
    resultSheet->layout()->addWidget(hiddenView);
    // Tab order places the hidden view right after the visible report view.
    tabAfter(resultView_, hiddenView);
    // complete_ is set only after every part above has been built.
    complete_ = true;
}

QWidget* MainWindow::buildFormsPage(QWidget* parent) {
    QWidget* page = namedWidget(parent, "jsPage1");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    formsNotebook_ = new PageStack(page);
    formsNotebook_->setObjectName("jsNotebook1");
    column->addWidget(formsNotebook_);

    // A group whose forms take turns in an inner notebook gets a page holding
    // that notebook ("kfPage0" with "kfNotebook1"); any other, one holder.
    for (int index = 0; index < nav::formsPageCount(); ++index) {
        std::vector<const nav::Item*> here;
        for (const nav::Item& item : nav::items())
            if (item.main_page == nav::kFormsPage && item.forms_page == index) here.push_back(&item);
        if (here.empty()) {
            formsNotebook_->addWidget(new QWidget);
            continue;
        }
        // The group, and whether the page has an inner notebook, are both taken from the first
        // item placed on this index.
        const nav::Group& group = *nav::findGroup(here.front()->group);
        if (here.front()->inner_page == nav::kNone) {
            formsNotebook_->addWidget(pageHolder(formsNotebook_, placeOf(*here.front())));
            continue;
        }
        // The temporary UTF-8 bytes live until the end of the statement, long enough for
        // setObjectName to copy them.
        QWidget* holder = namedWidget(formsNotebook_, QString("%1Page%2").arg(qs(group.key)).arg(index).toUtf8().constData());
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* notebook = new PageStack(holder);
        notebook->setObjectName(qs(group.notebook));
        layout->addWidget(notebook);
        int inner = 0;
        // The inner page count is the highest inner_page plus one. For example, items on inner
        // pages 0 and 2 give three holders, including one at index 1 that no item uses.
        for (const nav::Item* item : here) inner = std::max(inner, item->inner_page + 1);
        for (int i = 0; i < inner; ++i)
            notebook->addWidget(pageHolder(notebook, {nav::kFormsPage, index, i}));
        formsNotebook_->addWidget(holder);
    }
    return page;
}

QWidget* MainWindow::buildRightPanel(QWidget* parent) {
    QWidget* panel = namedWidget(parent, "rightPanel1");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    resultTabs_ = new QTabWidget(panel);
    resultTabs_->setObjectName("jgPageControl1");
    QWidget* resultSheet = namedWidget(resultTabs_, "jgTabSheet1");
    auto* sheetLayout = new QVBoxLayout(resultSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    resultView_ = new ResultView(resultSheet);
    sheetLayout->addWidget(resultView_);
    auto* reportFiles = new ReportFileCommands(resultView_, this);
    connect(reportFiles, &ReportFileCommands::status, this,
            [this](const QString& text) { status1_->setText(text); });
    // The results tab is added first at index 0, which showResult switches to.
    resultTabs_->addTab(resultSheet, "计算结果");
    resultTabs_->addTab(chartSheet(resultTabs_), "统计图");
    row->addWidget(resultTabs_, 1);

    auto* strip = new QToolBar(panel);
    strip->setObjectName("rightToolBar1");
    strip->setOrientation(Qt::Vertical);
    collapseButton_ = new QToolButton(strip);
    collapseButton_->setObjectName("qhToolButton1");
    collapseButton_->setArrowType(Qt::LeftArrow);
    collapseButton_->setToolTip("收起/展开左侧");
    // The collapse button calls toggleLeftPanel; splitter moves made by hand update the arrow
    // through updateCollapseArrow.
    connect(collapseButton_, &QToolButton::clicked, this, &MainWindow::toggleLeftPanel);
    strip->addWidget(collapseButton_);
    for (const char* name : {"kfzb", "tzb", "fzb", "zhzb"}) strip->addAction(findChild<QAction*>(name));
    row->addWidget(strip);
    return panel;
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    status0_ = new QLabel(bar);
    status0_->setObjectName("StatusBar1Panel0");
    // status0_ keeps a fixed 118-pixel width, while status1_ takes the remaining width and
    // receives the file commands' status text.
    status0_->setFixedWidth(118);
    status1_ = new QLabel(bar);
    status1_->setObjectName("StatusBar1Panel1");
    status1_->setMinimumWidth(450);
    bar->addWidget(status0_);
    bar->addWidget(status1_, 1);
}

// A message with no timeout stays until it is replaced or cleared, and while shown it covers the
// label panels added with addWidget.
void MainWindow::showNotice(const QString& text) { statusBar()->showMessage(text); }

QWidget* MainWindow::pageHolder(QWidget* parent, const PagePlace& place, const QString& name) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(name);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // A second holder for the same place replaces the earlier entry in holders_.
    holders_[place] = holder;
    return holder;
}

// Connects a page's calculate and clear requests to the window; the calculate request carries the
// action name on to runAction.
void MainWindow::bindPage(Page* page) {
    connect(page, &Page::calculateRequested, this,
            [this, page](const QString& action) { runAction(page, action); });
    connect(page, &Page::clearRequested, this, &MainWindow::clearResult);
    // A count grid's paste cut short says so, as the raw-data grid's does.
    for (GridView* grid : page->findChildren<GridView*>())
        connect(grid, &GridView::notice, this, &MainWindow::showNotice, Qt::UniqueConnection);
}

void MainWindow::enableCalculateButtons(QWidget* within) {
    for (auto* button : within->findChildren<QAbstractButton*>()) {
        // Buttons without the action property are left as they are. A button that has one is
        // enabled only when find_action finds an action of that name.
        const QVariant action = button->property(kActionProperty);
        if (action.isValid())
            button->setEnabled(find_action(action.toString().toStdString()) != nullptr);
    }
}

void MainWindow::openSettingsDialog() {
    SettingsDialog dialog(*this);
    dialog.exec();
}

void MainWindow::showTables(int page, int width) {
    TablesWindow tables(this);
    const QRect main = geometry();
    // The page width is scaled by dpiScale and centred over the window, at the window's top and
    // height. For example, a window at x=100 with width 1200, page width 930 and scale 1.0 gives x
    // = 100 + 270/2 = 235.
    const int scaled = static_cast<int>(width * dpiScale());
    tables.setGeometry(main.x() + (main.width() - scaled) / 2, main.y(), scaled, main.height());
    tables.selectPage(page);
    tables.exec();
}

void MainWindow::showResult(const QString& document) {
    resultTabs_->setCurrentIndex(0);
    resultView_->showReport(document);
}

void MainWindow::clearResult() {
    resultView_->clearReport();
    // Clearing empties both the report and the figure of the chart view that chartViewOf finds for
    // this window.
    chartViewOf(this)->clearFigure();
}

}  // namespace velmora
