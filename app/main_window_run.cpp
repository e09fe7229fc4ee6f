// The frame of every calculate action: gather the page's inputs, run the
// engine action, apply its outcome in order.
#include <QStatusBar>
#include <exception>

#include "analyses/categorical/contingency.h"
#include "analyses/registry.h"
#include "app/chart_view.h"
#include "app/fonts.h"
#include "app/grids/grid_view.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/pages/page.h"

namespace velmora {

GridView* MainWindow::grid(const QString& name) {
    if (name.isEmpty()) return nullptr;
    if (name == "SGrid3") return rawGrid();
    return findChild<GridView*>(name);
}

void MainWindow::runAction(Page* page, const QString& action) {
    statusBar()->clearMessage();
    const ActionInfo* info = find_action(action.toStdString());
    if (!info) return;
    ActionInput input;
    input.texts = page->controlTexts();
    for (const std::string& name : info->grids()) {
        GridView* view = grid(QString::fromStdString(name));
        if (!view) continue;
        input.grids[name] = &view->gridModel();
        if (view->kind() == GridKind::RawData) input.chooser = &view->chooser();
    }
    input.sub = sub(info->group);
    input.dec = settings_.dec;
    input.style = settings_.report_style();
    input.example_note = example_note_;
    Outcome outcome;
    try {
        outcome = info->run(input);
    } catch (const std::exception&) {
        // A fault in one analysis must not close the window and lose the
        // data typed into every page.
        outcome.messages.push_back("计算出错，请检查数据");
    }
    applyOutcome(page, outcome);
}

void MainWindow::applyOutcome(Page* page, const Outcome& outcome) {
    if (outcome.cleared_first) clearResult();
    // Grids are written before the messages, so that a message speaks of the
    // grid as it now is (a count grid's zeros and totals).
    for (const auto& [name, model] : outcome.grids) {
        GridView* view = grid(QString::fromStdString(name));
        if (!view) continue;
        view->setGrid(model);
        // The R×C table's calculation leaves the cursor on its first count.
        if (view->kind() == GridKind::Table) view->setCurrentCell(1, 1);
    }
    if (outcome.chooser) rawGrid()->setChooser(*outcome.chooser);
    for (const std::string& message : outcome.messages)
        showMessage(this, QString::fromStdString(message));
    page->applyEdits(outcome.edits);
    switch (outcome.view) {
    case Outcome::View::Keep:
        break;
    case Outcome::View::Clear:
        clearResult();
        break;
    case Outcome::View::Show:
        showResult(QString::fromStdString(outcome.document));
        break;
    }
    // The report's family where it is installed, else one that is: a missing
    // family sends Qt looking through every installed font.
    if (outcome.view == Outcome::View::Show && outcome.figure.empty())
        chartViewOf(this)->showNoFigure();
    else if (outcome.view != Outcome::View::Keep)
        chartViewOf(this)->showFigure(outcome.figure,
                                      installedFamily(QString::fromStdString(settings_.report_style().font_name)));
    if (outcome.example_note_used) example_note_.clear();
    if (!outcome.status.empty()) showNotice(QString::fromStdString(outcome.status));
    QWidget* focus = outcome.focus.empty() ? nullptr
                                           : findChild<QWidget*>(QString::fromStdString(outcome.focus));
    if (focus)
        focus->setFocus();
    else
        focusInput(page, false);
    // A count the calculation refused: the cursor waits on it.
    auto* counts = qobject_cast<GridView*>(focus);
    if (counts && counts->kind() != GridKind::RawData && !outcome.messages.empty())
        if (const auto cell = refused_count_cell(counts->gridModel(), counts->kind() == GridKind::SquareTable))
            counts->setCurrentCell(cell->first, cell->second);
}

}  // namespace velmora
