#pragma once
// MainWindow, the whole working surface: group buttons and tool pages on the
// left with the input pages below them, the result view on the right. The
// window binds pages to engine actions and keeps the navigation state; the
// analyses themselves live in the engine.
#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <map>
#include <string>

#include "app/navigator.h"
#include "app/pages/catalogue.h"
#include "settings/exit_save.h"
#include "settings/settings.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace velmora {

class ChooserStrip;
class GridView;
class Page;
class ResultView;
struct Outcome;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `settingsDir` holds kf.ini; empty means the program's folder.
    explicit MainWindow(const QString& settingsDir = {}, QWidget* parent = nullptr);

    // openGroup: opens the group with that number; other numbers do nothing.
    bool openGroup(int number);
    // A group action: its remembered (or first) analysis; a navigation action.
    void runGroup(const nav::Group& group);
    void navigate(const nav::Item& item);

    // showResult and clearResult.
    void showResult(const QString& document);
    void clearResult();

    // The navigation state.
    int groupNumber() const { return group_number_; }
    int sub(std::string_view group) const;
    const Settings& settings() const { return settings_; }
    const std::string& exampleNote() const { return example_note_; }

    // A calculate action of a page: gathers the inputs, runs the engine and
    // applies the outcome.
    void runAction(Page* page, const QString& action);
    // The page that serves the current analysis.
    Page* currentPage() const;

    // The settings dialog's "保存": the running program takes the new
    // settings at once (window state, tool strip, grid rows, fonts; the
    // decimals and report font reach the next report).
    void applySettings(const Settings& updated);
    // What the settings dialog and the exit save write about the window.
    WindowState currentWindowState() const;
    std::filesystem::path settingsPath() const;
    // Screen pixels per inch / 96.
    double dpiScale() const;

    // The first frame shows only what it needs; the rest of the window (the
    // other groups' tool pages, the raw-data grid, the menus of commands not
    // shown, the hidden tabs of the first page) is built as soon as that
    // frame is up, or earlier where something asks for it.
    bool isComplete() const { return complete_; }

public slots:
    void splitPanels();           // FormResize
    void toggleLeftPanel();   // collapse or restore the left side
    // The collapse button points the way its click will move the divider.
    void updateCollapseArrow();
    void enableGridCommands();   // grid commands only on the raw-data page
    void runExample(bool second = false);
    // A passing notice over the status bar's panels (why a calculation gave
    // nothing, what a paste dropped); the next action or choice removes it.
    void showNotice(const QString& text);
    void openSettingsDialog();  // the settings dialog
    // kfzbExecute, tzbExecute, fzbExecute, zhzbExecute: the tables window on
    // that page, as wide as its table.
    void showTables(int page, int width);
    // "使用帮助" and F1: the page of the analysis the window shows.
    void showAnalysisHelp();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Building (main_window.cpp). The constructor builds what the first
    // frame shows; the rest is built once that frame is up (buildRest), or
    // earlier where something needs it.
    void buildActions();
    void buildMenus();
    void fillStatisticsMenu();
    void fillGridMenus();
    QWidget* buildTopPanel(QWidget* parent);
    QWidget* buildLeftPanel(QWidget* parent);
    QWidget* buildRightPanel(QWidget* parent);
    QWidget* buildToolPage(const nav::Group& group);
    // The group's tool page, built the first time it is asked for.
    QWidget* toolPage(const nav::Group& group);
    // Blank pages up to `count`, so that the group numbers index the notebook.
    void padToolPages(int count);
    // SGrid3 with the title strips above it, its chooser strip and its
    // commands: the raw-data page, filled the first time it is asked for.
    GridView* rawGrid();
    void buildRawDataPage();
    void buildGridCommands();
    QWidget* buildFormsPage(QWidget* parent);
    void buildStatusBar();
    void buildRest();
    // An empty holder for the page of `place`, which is built when first shown.
    QWidget* pageHolder(QWidget* parent, const PagePlace& place, const QString& name = {});
    void bindPage(Page* page);
    void enableCalculateButtons(QWidget* within);
    QAction* newAction(const QString& name, const QString& caption);

    // Start-up and exit (main_window_settings.cpp).
    void readStartupSettings();
    void applyPlacement();
    void applyFont();
    void saveOnExit();
    void openStartGroup();

    // Navigation (main_window_nav.cpp).
    void enterGroup(const nav::Group& group);
    void paintGroupButtons();
    void setStatus(std::string_view panel0, std::string_view panel1);
    void setButtonCaption(Page* page, std::string_view action, std::string_view caption);
    void updateExampleButtons(const nav::Item& item);
    // The page's first input, or the raw-data grid (on its first data cell
    // when `toFirstCell`).
    void focusInput(Page* page, bool toFirstCell);
    // kfPageControl1: a tab of a group's tab control is a sub-analysis.
    void tabChanged(const nav::Group& group, Page* page, int tab);
    // "批量计算": the batch window, with the group's sub-analysis set to the item's.
    void openBatchWindow(const nav::Item& item);
    // The item's page, built the first time it is asked for.
    Page* pageFor(const nav::Item& item);
    bool available(const nav::Item& item) const;

    // Running (main_window_run.cpp).
    void applyOutcome(Page* page, const Outcome& outcome);
    GridView* grid(const QString& name);

    std::filesystem::path settings_dir_;
    Settings settings_;
    int group_number_ = 1;
    std::map<std::string, int, std::less<>> subs_;
    const nav::Item* current_ = nullptr;
    std::string example_note_;
    int left_width_ = 720;
    bool shown_ = false;
    bool restQueued_ = false;
    bool complete_ = false;

    QWidget* topPanel_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* leftPanel_ = nullptr;
    QStackedWidget* toolbarNotebook_ = nullptr;
    QStackedWidget* mainNotebook_ = nullptr;
    QStackedWidget* gridTitleNotebook_ = nullptr;
    QWidget* rawDataPage_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* formatMenu_ = nullptr;
    QMenu* statisticsMenu_ = nullptr;
    QStackedWidget* formsNotebook_ = nullptr;
    QTabWidget* resultTabs_ = nullptr;
    ResultView* resultView_ = nullptr;
    GridView* rawGrid_ = nullptr;
    ChooserStrip* chooserStrip_ = nullptr;
    QToolButton* collapseButton_ = nullptr;
    QLabel* status0_ = nullptr;
    QLabel* status1_ = nullptr;

    std::vector<QWidget*> toolPages_;
    std::map<PagePlace, QWidget*> holders_;
    std::map<PagePlace, Page*> pages_;
    std::map<std::string, QActionGroup*, std::less<>> itemGroups_;
    std::vector<QAction*> gridActions_;
};

}  // namespace velmora
