#include "app/main_window.h"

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
#include "app/flow_layout.h"
#include "app/fonts.h"
#include "app/grids/chooser_strip.h"
#include "app/grids/grid_view.h"
#include "app/message_box.h"
#include "app/page_stack.h"
#include "app/pages/page.h"
#include "app/pages/raw/title_pages.h"
#include "app/result_view.h"

namespace velmora {

namespace {

// Tool and title pages are indexed by group number up to the random samples.
constexpr int kGroupPages = 34;

// The group buttons along the top, left to right.
constexpr std::string_view kTopButtons[] = {"kfjy",   "tjy",  "zhjy", "sjyb", "fcqxjy", "kklqjy",
                                            "fcfx",   "jbtj", "hgfx", "xgfx", "zjy"};

// Calculate buttons of actions the engine lacks are disabled and drawn silver.
constexpr const char* kStyleSheet = "QPushButton:disabled { color: #C0C0C0; }";

QWidget* namedWidget(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Disables a command the engine cannot serve yet and says so in its tooltip.
template <class Command>
void notProvided(Command* command) {
    command->setEnabled(false);
    command->setToolTip(qs(nav::kNotProvided));
}

}  // namespace

TForm1::TForm1(const QString& settingsDir, QWidget* parent)
    : QMainWindow(parent),
      settings_dir_((settingsDir.isEmpty() ? QApplication::applicationDirPath() : settingsDir)
                        .toStdString()) {
    useChineseApplicationFont();
    setObjectName("TForm1");
    setWindowTitle("VelmoraV5.1");
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setStyleSheet(kStyleSheet);

    buildActions();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopPanel());
    splitter_ = new QSplitter(Qt::Horizontal, central);
    splitter_->setObjectName("mainSplitter1");
    splitter_->addWidget(buildLeftPanel());
    splitter_->addWidget(buildRightPanel());
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, &TForm1::updateCollapseArrow);
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);
    buildMenus();
    buildStatusBar();
    enableCalculateButtons();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && mainNotebook_->isAncestorOf(now)) mainNotebook1Enter();
    });
    resize(1200, 720);
    qdmrpz();
}

QAction* TForm1::newAction(const QString& name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    return action;
}

void TForm1::buildActions() {
    notProvided(newAction("shz", "设置"));  // the settings dialog is not built yet
    connect(newAction("tch", "退出"), &QAction::triggered, this, &QWidget::close);
    // There is no update and help service: both commands end where the
    // network check would fail.
    connect(newAction("jcgx", "检查更新"), &QAction::triggered, this,
            [this] { showMessage(this, "不能连接服务器8"); });
    connect(newAction("bzh", "在线帮助"), &QAction::triggered, this,
            [this] { showMessage(this, "不能连接服务器6"); });
    connect(newAction("gy", "关于..."), &QAction::triggered, this, [this] {
        TForm2 about(this);
        about.exec();
    });
    // The statistical tables window is not built yet.
    for (auto [name, caption] : {std::pair{"kfzb", "卡方值表"}, std::pair{"tzb", "t值表"},
                                 std::pair{"fzb", "F值表"}, std::pair{"zhzb", "T值表"}})
        notProvided(newAction(name, caption));

    for (const nav::Group& group : nav::groups()) {
        connect(newAction(qs(group.action), qs(group.caption)), &QAction::triggered, this,
                [this, &group] { runGroup(group); });
        auto* exclusive = new QActionGroup(this);
        itemGroups_[std::string(group.key)] = exclusive;
    }
    for (const nav::Item& item : nav::items()) {
        QAction* action = newAction(qs(item.action), qs(item.caption));
        // An analysis the engine lacks is offered once its action lands there.
        if (!find_action(item.calculate)) notProvided(action);
        if (item.main_page == nav::kNone) {
            notProvided(action);  // the batch window is not built yet
            continue;
        }
        action->setCheckable(true);
        itemGroups_[std::string(item.group)]->addAction(action);
        connect(action, &QAction::triggered, this, [this, &item] { navigate(item); });
    }
}

void TForm1::buildMenus() {
    QMenu* edit = menuBar()->addMenu("编辑");
    edit->addAction(findChild<QAction*>("aundo_grid3"));
    edit->addAction(findChild<QAction*>("aredo_grid3"));
    edit->addSeparator();
    for (const char* name : {"aselall_grid3", "acut_grid3", "acopy_grid3", "apaste_grid3",
                             "aclean_grid3", "aclear_grid3"})
        edit->addAction(findChild<QAction*>(name));
    QMenu* format = menuBar()->addMenu("格式");
    for (const char* name : {"afont_grid3", "aincfont_grid3", "adecfont_grid3"})
        format->addAction(findChild<QAction*>(name));
    QMenu* statistics = menuBar()->addMenu("统计");
    for (const nav::Group& group : nav::groups()) {
        QMenu* submenu = statistics->addMenu(qs(group.caption));
        submenu->setObjectName(QString("%1Menu").arg(qs(group.action)));
        submenu->setToolTipsVisible(true);  // "尚未提供" beside what is disabled
        for (const nav::Item& item : nav::items())
            if (item.group == group.key) submenu->addAction(findChild<QAction*>(qs(item.action)));
    }
    QMenu* tables = menuBar()->addMenu("查表");
    for (const char* name : {"kfzb", "tzb", "fzb", "zhzb"}) tables->addAction(findChild<QAction*>(name));
    menuBar()->addMenu("工具")->addAction(findChild<QAction*>("shz"));
    menuBar()->addMenu("更新")->addAction(findChild<QAction*>("jcgx"));
    QMenu* help = menuBar()->addMenu("帮助");
    help->addAction(findChild<QAction*>("bzh"));
    help->addAction(findChild<QAction*>("gy"));
}

QWidget* TForm1::buildTopPanel() {
    topPanel_ = namedWidget(this, "topPanel1");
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
    for (std::string_view action : kTopButtons) {
        const nav::Group* group = nav::groupByAction(action);
        auto* button = new QToolButton(buttons);
        button->setObjectName(qs(group->button));
        button->setDefaultAction(findChild<QAction*>(qs(action)));
        button->setAutoRaise(true);
        buttonRow->addWidget(button);
    }
    row->addWidget(buttons, 1);
    return topPanel_;
}

QWidget* TForm1::buildToolPage(const nav::Group& group) {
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
    const bool two = !group.example2_button.empty();
    addExample(group.example_button, two ? nav::kExample1Caption : nav::kExampleCaption, false);
    if (two) addExample(group.example2_button, nav::kExample2Caption, true);
    return page;
}

QWidget* TForm1::buildLeftPanel() {
    leftPanel_ = namedWidget(this, "leftPanel1");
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

    toolbarNotebook_ = new PageStack(leftPage);
    toolbarNotebook_->setObjectName("toolbarNotebook1");
    for (int index = 0; index < kGroupPages; ++index) {
        const nav::Group* group = nav::groupByNumber(index);
        toolbarNotebook_->addWidget(group ? buildToolPage(*group) : new QWidget(toolbarNotebook_));
    }
    // As high as its buttons need once they wrap.
    toolbarNotebook_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(toolbarNotebook_);

    mainNotebook_ = new PageStack(leftPage);
    mainNotebook_->setObjectName("mainNotebook1");
    mainNotebook_->addWidget(buildRawDataPage());
    mainNotebook_->addWidget(buildFormsPage());
    column->addWidget(mainNotebook_, 1);
    return leftPanel_;
}

QWidget* TForm1::buildRawDataPage() {
    QWidget* page = namedWidget(this, "grid3Page0");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    gridTitleNotebook_ = new PageStack(page);
    gridTitleNotebook_->setObjectName("gridtitleNotebook1");
    titlePages_ = {
        {0, createJbtjTitlePage()},      {3, createTjyGridTitlePage()},
        {4, createZjyGridTitlePage()},   {5, createZhjyTitlePage()},
        {6, createKklqTitlePage()},      {8, createYzxTitlePage()},
        {13, createFcqxTitlePage()},     {14, createFcfxTitlePage()},
        {15, createHgfxTitlePage()},     {16, createXgfxTitlePage()},
        {33, createSjybTitlePage()},
    };
    for (int index = 0; index < kGroupPages; ++index) {
        auto found = titlePages_.find(index);
        gridTitleNotebook_->addWidget(found == titlePages_.end() ? new QWidget : found->second);
        if (found != titlePages_.end()) bindPage(found->second);
    }
    gridTitleNotebook_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addWidget(gridTitleNotebook_);

    rawGrid_ = new GridView(GridKind::RawData, page);
    rawGrid_->setObjectName("SGrid3");
    connect(rawGrid_, &GridView::notice, this, &TForm1::showNotice);
    chooserStrip_ = new ChooserStrip(rawGrid_, page);
    chooserStrip_->setObjectName("xzjslCheck1");
    column->addWidget(chooserStrip_);
    column->addWidget(rawGrid_, 1);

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
    connect(newAction("axzjsl", "选择列"), &QAction::triggered, chooserStrip_,
            &ChooserStrip::chooseColumns);
    connect(newAction("ahyjsl", "还原"), &QAction::triggered, chooserStrip_,
            &ChooserStrip::resetChooser);
    return page;
}

QWidget* TForm1::buildFormsPage() {
    QWidget* page = namedWidget(this, "jsPage1");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    jsNotebook_ = new PageStack(page);
    jsNotebook_->setObjectName("jsNotebook1");
    column->addWidget(jsNotebook_);

    auto notebookPage = [this](const char* name, const char* notebookName, QStackedWidget*& notebook) {
        QWidget* holder = namedWidget(jsNotebook_, name);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        notebook = new PageStack(holder);
        notebook->setObjectName(notebookName);
        layout->addWidget(notebook);
        return holder;
    };
    jsNotebook_->addWidget(notebookPage("kfPage0", "kfNotebook1", kfNotebook_));
    for (int index = 0; index < 6; ++index) {
        Page* kf = createKfPage(index);
        kfNotebook_->addWidget(kf);
        formPages_[{0, index}] = kf;
        bindPage(kf);
    }
    jsNotebook_->addWidget(new QWidget);
    jsNotebook_->addWidget(notebookPage("tjyPage2", "tjyNotebook1", tjyNotebook_));
    for (int index = 0; index < 3; ++index) {
        Page* tjy = createTjyPage(index);
        tjyNotebook_->addWidget(tjy);
        formPages_[{2, index}] = tjy;
        bindPage(tjy);
    }
    Page* zjy = createZjyPage();
    zjy->setObjectName(zjy->objectName().isEmpty() ? "zjyPage3" : zjy->objectName());
    jsNotebook_->addWidget(zjy);
    formPages_[{3, nav::kNone}] = zjy;
    bindPage(zjy);
    jsNotebook_->addWidget(new QWidget);

    if (auto* tabs = kfNotebook_->widget(0)->findChild<QTabWidget*>("kfPageControl1"))
        connect(tabs, &QTabWidget::currentChanged, this, &TForm1::kfPageControl1Change);
    return page;
}

QWidget* TForm1::buildRightPanel() {
    QWidget* panel = namedWidget(this, "rightPanel1");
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
    auto* hiddenView = new ResultView(resultSheet);
    hiddenView->setObjectName("jg1p");
    hiddenView->hide();
    sheetLayout->addWidget(hiddenView);
    resultTabs_->addTab(resultSheet, "计算结果");
    resultTabs_->addTab(namedWidget(resultTabs_, "tjtTabSheet1"), "统计图");
    row->addWidget(resultTabs_, 1);

    auto* strip = new QToolBar(panel);
    strip->setObjectName("rightToolBar1");
    strip->setOrientation(Qt::Vertical);
    collapseButton_ = new QToolButton(strip);
    collapseButton_->setObjectName("qhToolButton1");
    collapseButton_->setArrowType(Qt::LeftArrow);
    collapseButton_->setToolTip("收起/展开左侧");
    connect(collapseButton_, &QToolButton::clicked, this, &TForm1::qhToolButton1Click);
    strip->addWidget(collapseButton_);
    for (const char* name : {"kfzb", "tzb", "fzb", "zhzb"}) strip->addAction(findChild<QAction*>(name));
    row->addWidget(strip);
    return panel;
}

void TForm1::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    status0_ = new QLabel(bar);
    status0_->setObjectName("StatusBar1Panel0");
    status0_->setFixedWidth(118);
    status1_ = new QLabel(bar);
    status1_->setObjectName("StatusBar1Panel1");
    status1_->setMinimumWidth(450);
    bar->addWidget(status0_);
    bar->addWidget(status1_, 1);
}

void TForm1::showNotice(const QString& text) { statusBar()->showMessage(text); }

void TForm1::bindPage(Page* page) {
    connect(page, &Page::calculateRequested, this,
            [this, page](const QString& action) { runAction(page, action); });
    connect(page, &Page::clearRequested, this, &TForm1::clearjg);
}

void TForm1::enableCalculateButtons() {
    for (auto* button : findChildren<QAbstractButton*>()) {
        const QVariant action = button->property(kActionProperty);
        if (action.isValid() && !find_action(action.toString().toStdString())) notProvided(button);
    }
}

void TForm1::setjg(const QString& document) {
    resultTabs_->setCurrentIndex(0);
    resultView_->showReport(document);
}

void TForm1::clearjg() { resultView_->clearReport(); }

}  // namespace velmora
