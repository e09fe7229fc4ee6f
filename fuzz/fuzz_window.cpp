// The window driven as a user drives it, offscreen: typed cells, pastes,
// Delete, Ctrl+X, Ctrl+Z and Ctrl+Y in the grids, column ticks, typed page
// edits, page switches, examples and calculate presses on every page. The
// input is a script of one-letter steps; bytes that are no step are skipped:
//   N name\0   go to the navigator row of that name (other names: one by hash)
//   G b        work in the b-th grid the page shows
//   C r c      the cursor to row r, column c of that grid (bytes, wrapped)
//   S r c      select from the cursor to row r, column c
//   T text\0   type the text into the cell at the cursor, then Enter
//   P text\0   paste the text at the cursor (Ctrl+V)
//   D X        Delete, Ctrl+X on the selection
//   Z Y        Ctrl+Z, Ctrl+Y
//   K c b      tick (b odd) or untick column c of the raw-data grid
//   E b text\0 type the text into the b-th edit the page shows
//   R b        press the b-th calculate button the page shows
//   L M        the page's 示例 and 示例2
// Whatever comes in, nothing crashes and:
// - a text typed into a cell that takes text is in that cell after Enter
//   (unless the Enter ran a calculation, which may write zeros over bad
//   counts); in a cell that takes none, the keys move and change nothing;
// - every edit, paste, deletion, cut or calculation that changed a grid is
//   taken back whole by one Ctrl+Z (cells, size and column ticks) and put
//   back whole by Ctrl+Y;
// - no report and no message holds "nan" or "inf", every report is well
//   formed and its text copy free of markup.
// Texts are cut to a few characters of one alphabet without the letters of
// "nan" and "inf", so what the user typed never reads as a non-number.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/grids/grid_view.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/navigator.h"
#include "app/pages/page.h"
#include "app/result_view.h"
#include "properties.h"
#include "settings/settings.h"

using namespace velmora;
using velmora::fuzz::require;

namespace {

constexpr std::size_t kMaxSteps = 48;
constexpr std::size_t kMaxTyped = 8;
constexpr std::size_t kMaxPasted = 600;
// A page edit's number may be the amount of work asked for (a sample's size,
// its groups): two digits keep one input within the fuzzer's time limit.
constexpr std::size_t kMaxEdited = 2;
// Rows and columns the cursor reaches: past the first screen, and into the
// totals a calculation writes beside a count table.
constexpr int kReachedRows = 40;
constexpr int kReachedColumns = 14;

constexpr std::string_view kTypedAlphabet = "0123456789.-+*eEabcxyz";
constexpr std::string_view kPastedAlphabet = "0123456789.-+*eEabcxyz\t\t\t\r\n\n\n ,<&";

// The application and the window live until the process ends and are
// never destroyed: at exit Qt's own globals go first, and a window closed
// after them crashes in Qt.
struct Session {
    QTemporaryDir dir;
    MainWindow* window = nullptr;
};

Session& session() {
    static Session s;
    return s;
}
MainWindow& window() { return *session().window; }

class Script {
public:
    explicit Script(std::string_view data) : data_(data) {}
    bool done() const { return at_ >= data_.size(); }
    char next() { return done() ? '\0' : data_[at_++]; }
    int byte() { return static_cast<unsigned char>(next()); }
    // The bytes up to the next NUL, at most `max` of them kept, each mapped
    // into `alphabet` (a byte already in it stays itself).
    std::string text(std::size_t max, std::string_view alphabet) {
        std::string out;
        while (!done()) {
            const char c = next();
            if (c == '\0') break;
            if (out.size() >= max) continue;
            out += alphabet.find(c) != std::string_view::npos
                       ? c
                       : alphabet[static_cast<unsigned char>(c) % alphabet.size()];
        }
        return out;
    }
    std::string raw_text() {
        std::string out;
        while (!done()) {
            const char c = next();
            if (c == '\0') break;
            out += c;
        }
        return out;
    }

private:
    std::string_view data_;
    std::size_t at_ = 0;
};

struct GridState {
    GridModel model;
    ColumnChooser chooser;
};

GridState state_of(const GridView& grid) { return {grid.gridModel(), grid.chooser()}; }

std::string cell_text(const GridView& grid, int row, int col) { return std::string(grid.gridModel().cell(row, col)); }

std::vector<GridView*> shown_grids() {
    std::vector<GridView*> grids;
    for (GridView* grid : window().findChildren<GridView*>())
        if (grid->isVisible()) grids.push_back(grid);
    std::sort(grids.begin(), grids.end(),
              [](const GridView* a, const GridView* b) { return a->objectName() < b->objectName(); });
    return grids;
}

GridView* raw_grid() { return window().findChild<GridView*>("SGrid3"); }

template <class Widget, class Keep>
std::vector<Widget*> shown_on_page(Keep keep) {
    std::vector<Widget*> found;
    Page* page = window().currentPage();
    if (!page) return found;
    for (Widget* widget : page->findChildren<Widget*>())
        if (widget->isVisible() && widget->isEnabled() && keep(widget)) found.push_back(widget);
    return found;
}

std::vector<QLineEdit*> shown_edits() {
    return shown_on_page<QLineEdit>([](QLineEdit* edit) {
        return !edit->isReadOnly() && !qobject_cast<QAbstractItemView*>(edit->parentWidget()->parentWidget());
    });
}

std::vector<QAbstractButton*> calculate_buttons() {
    return shown_on_page<QAbstractButton>(
        [](QAbstractButton* button) { return button->property(kActionProperty).isValid(); });
}

void settle() { QCoreApplication::processEvents(); }

void require_report_sound() {
    const auto* view = window().findChild<ResultView*>("jg1");
    if (!view) return;
    const std::string report = view->report().toStdString();
    require(!fuzz::names_a_non_number(report), "the report holds nan or inf", report);
    fuzz::require_well_formed_report(report);
    fuzz::require_plain_text(view->reportText().toStdString());
}

// One Ctrl+Z takes back what the step did to the grid, one Ctrl+Y does it
// again. A calculation's column ticks are set beside its grid step, so
// after one only the cells are compared.
void require_undo_and_redo(GridView& grid, const GridState& before, bool with_ticks) {
    const GridState after = state_of(grid);
    if (after.model == before.model) return;
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    require(grid.gridModel() == before.model, "Ctrl+Z did not bring back the grid before the step");
    require(!with_ticks || grid.chooser() == before.chooser, "Ctrl+Z did not bring back the column ticks");
    QTest::keyClick(&grid, Qt::Key_Y, Qt::ControlModifier);
    require(grid.gridModel() == after.model, "Ctrl+Y did not bring back the grid after the step");
    require(!with_ticks || grid.chooser() == after.chooser, "Ctrl+Y did not bring back the column ticks");
}

class Driver {
public:
    void run(Script& script) {
        for (std::size_t steps = 0; steps < kMaxSteps && !script.done(); ++steps) step(script);
    }

private:
    void step(Script& script) {
        switch (script.next()) {
            case 'N': go_to(script.raw_text()); break;
            case 'G': choose_grid(script.byte()); break;
            case 'C': move_cursor(script.byte(), script.byte()); break;
            case 'S': select_to(script.byte(), script.byte()); break;
            case 'T': type_cell(script.text(kMaxTyped, kTypedAlphabet)); break;
            case 'P': paste(script.text(kMaxPasted, kPastedAlphabet)); break;
            case 'D': grid_key(Qt::Key_Delete, Qt::NoModifier); break;
            case 'X': grid_key(Qt::Key_X, Qt::ControlModifier); break;
            case 'Z': history_key(Qt::Key_Z); break;
            case 'Y': history_key(Qt::Key_Y); break;
            case 'K': tick(script.byte(), script.byte()); break;
            case 'E': type_edit(script.byte(), script.text(kMaxEdited, kTypedAlphabet)); break;
            case 'R': calculate(script.byte()); break;
            case 'L': example(false); break;
            case 'M': example(true); break;
            default: break;
        }
        settle();
    }

    void go_to(const std::string& name) {
        std::vector<const nav::Item*> pages;
        for (const nav::Item& item : nav::items())
            if (item.main_page != nav::kNone) pages.push_back(&item);
        const auto named = std::find_if(pages.begin(), pages.end(),
                                        [&](const nav::Item* item) { return item->action == name; });
        std::size_t hash = 0;
        for (const char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
        const nav::Item& item = named != pages.end() ? **named : *pages[hash % pages.size()];
        fuzz::set_context("page " + std::string(item.action));
        window().navigate(item);
        grid_ = nullptr;
    }

    GridView* grid() {
        if (grid_ && grid_->isVisible()) return grid_;
        const auto grids = shown_grids();
        grid_ = grids.empty() ? nullptr : grids.front();
        return grid_;
    }

    void choose_grid(int which) {
        const auto grids = shown_grids();
        if (!grids.empty()) grid_ = grids[static_cast<std::size_t>(which) % grids.size()];
    }

    std::pair<int, int> cell_at(int row, int col) {
        const GridModel& model = grid_->gridModel();
        const int rows = std::min(model.rowCount() - 1, kReachedRows);
        const int cols = std::min(model.columnCount() - 1, kReachedColumns);
        return {rows > 0 ? row % rows + 1 : 1, cols > 0 ? col % cols + 1 : 1};
    }

    void move_cursor(int row, int col) {
        if (!grid()) return;
        const auto [r, c] = cell_at(row, col);
        grid_->setCurrentCell(r, c);
    }

    void select_to(int row, int col) {
        if (!grid()) return;
        const auto [r, c] = cell_at(row, col);
        const QModelIndex from = grid_->currentIndex();
        const QModelIndex to = grid_->model()->index(r - 1, c - 1);
        if (!from.isValid() || !to.isValid()) return;
        grid_->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    }

    // The first key opens the cell's editor, as a user's does.
    void type_cell(const std::string& text) {
        if (text.empty() || !grid()) return;
        GridView& grid = *grid_;
        const QModelIndex index = grid.currentIndex();
        if (!index.isValid()) return;
        const int row = grid.currentGridRow(), col = grid.currentGridColumn();
        const GridState before = state_of(grid);
        const bool takes_text = grid.model()->flags(index).testFlag(Qt::ItemIsEditable);
        bool calculated = false;
        const auto watch = QObject::connect(&grid, &GridView::calculateRequested, [&] { calculated = true; });
        QTest::keyClicks(&grid, QString::fromStdString(text.substr(0, 1)));
        QWidget* editor = grid.indexWidget(grid.currentIndex());
        if (!takes_text) {
            QObject::disconnect(watch);
            require(!editor, "a cell that takes no text opened an editor", text);
            require(grid.currentGridRow() == row && grid.currentGridColumn() == col,
                    "a key typed in a cell that takes no text moved the cursor", text);
            require(grid.gridModel() == before.model, "a key typed in a cell that takes no text changed the grid",
                    text);
            return;
        }
        require(editor != nullptr, "a key typed in a cell that takes text opened no editor", text);
        QTest::keyClicks(editor, QString::fromStdString(text.substr(1)));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        QObject::disconnect(watch);
        if (calculated) return;
        require(cell_text(grid, row, col) == text, "the typed text is not in its cell", text + " / " + cell_text(grid, row, col));
        require_undo_and_redo(grid, before, true);
    }

    void paste(const std::string& text) {
        if (!grid()) return;
        QApplication::clipboard()->setText(QString::fromStdString(text));
        grid_key(Qt::Key_V, Qt::ControlModifier);
    }

    void grid_key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        if (!grid()) return;
        const GridState before = state_of(*grid_);
        QTest::keyClick(grid_, key, modifiers);
        settle();
        require_undo_and_redo(*grid_, before, true);
    }

    void history_key(Qt::Key key) {
        if (grid()) QTest::keyClick(grid_, key, Qt::ControlModifier);
    }

    void tick(int column, int on) {
        GridView* raw = raw_grid();
        if (raw && raw->isVisible()) raw->setColumnChecked(column % kReachedColumns + 1, on % 2 == 1);
    }

    void type_edit(int which, const std::string& text) {
        const auto edits = shown_edits();
        if (edits.empty() || text.empty()) return;
        QLineEdit* edit = edits[static_cast<std::size_t>(which) % edits.size()];
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(text));
    }

    // Whatever the press writes into the grids, one Ctrl+Z per grid takes
    // it back.
    void calculate(int which) {
        const auto buttons = calculate_buttons();
        if (buttons.empty()) return;
        std::vector<std::pair<GridView*, GridState>> before;
        for (GridView* grid : shown_grids()) before.emplace_back(grid, state_of(*grid));
        buttons[static_cast<std::size_t>(which) % buttons.size()]->click();
        settle();
        require_report_sound();
        for (auto& [grid, state] : before)
            if (grid->isVisible()) require_undo_and_redo(*grid, state, false);
    }

    void example(bool second) {
        window().runExample(second);
        settle();
    }

    GridView* grid_ = nullptr;
};

// Each input starts from empty grids on the first page, whatever the
// previous one left.
void start_afresh() {
    for (GridView* grid : window().findChildren<GridView*>()) {
        if (grid->kind() == GridKind::RawData)
            grid->clearGrid();
        else
            grid->cleanAll();
    }
    window().clearResult();
    window().navigate(nav::items().front());
    settle();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_window";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    setMessageSink([](QWidget*, const QString& text) {
        const std::string message = text.toStdString();
        require(!fuzz::names_a_non_number(message), "a message holds nan or inf", message);
    });
    Session& s = session();
    require(default_settings_file().save(settings_path(QFile::encodeName(s.dir.path()).toStdString())),
            "cannot write the window's kf.ini");
    s.window = new MainWindow(s.dir.path());
    s.window->show();
    require(QTest::qWaitFor([&] { return s.window->isComplete(); }), "the window never became whole");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    start_afresh();
    Script script(std::string_view(reinterpret_cast<const char*>(data), size));
    Driver().run(script);
    return 0;
}
