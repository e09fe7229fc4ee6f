#include "app/pages/catalogue.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "analyses/registry.h"
#include "app/pages/categorical/chi_square_pages.h"
#include "app/pages/form_kit.h"
#include "app/pages/means/means_pages.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

using Builder = Page* (*)(QWidget*);

// Pages the kit cannot draw from declared inputs alone: tables laid out as
// the textbooks print them, and the title strips of groups whose options
// act on one another or whose fields move the focus their own way. A
// raw-data title strip is listed by its group only.
struct PageClass {
    std::string_view group;
    int main_page;
    int inner;
    Builder build;
};

constexpr int kForms = nav::kFormsPage;
constexpr int kRaw = nav::kRawDataPage;
constexpr int kAny = nav::kNone;

const PageClass kPageClasses[] = {
    {"kf", kForms, 0, chi_square::createFourfoldPage},
    {"kf", kForms, 1, chi_square::createRcPage},
    {"kf", kForms, 2, chi_square::createPairedPage},
    {"kf", kForms, 3, chi_square::createRrPage},
    {"kf", kForms, 4, chi_square::createFisherPage},
    {"tjy", kForms, 0, createTwoSampleTPage},
    {"zjy", kForms, kAny, createZTestPage},
    {"tjy", kRaw, kAny, createTTestTitlePage},
    {"zjy", kRaw, kAny, createZTestTitlePage},
    {"jbtj", kRaw, kAny, createDescriptivesTitlePage},
    {"yzx", kRaw, kAny, createAgreementTitlePage},
    {"fcfx", kRaw, kAny, createAnovaTitlePage},
    {"xgfx", kRaw, kAny, createCorrelationTitlePage},
    {"sjyb", kRaw, kAny, createRandomSamplesTitlePage},
};

// The calculators: where the keys go after the inputs, and whether "清除"
// empties the report too.
struct Calculator {
    std::string_view action;
    AnswerKeys keys;
    bool clearsView;
};
const Calculator kCalculators[] = {
    {"jskfpz", AnswerKeys::Reached, false},
    {"jstjypz", AnswerKeys::ReachedAlsoByDown, true},
    {"jszjypz", AnswerKeys::Skipped, true},
};

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// One declared form per action; the page shows the one serving the current
// sub-analysis, with the inputs that sub-analysis reads. An action serving
// several sub-analyses (a size sought or a power) keeps one form, so that
// its controls stay single-named.
class DeclaredFormPage : public Page {
public:
    DeclaredFormPage(std::span<const nav::Item* const> items, QWidget* parent) : Page(parent) {
        auto* layout = new QVBoxLayout(this);
        for (const nav::Item* item : items) {
            if (Panel* drawn = panelOf(item->calculate)) {
                drawn->subs.push_back(item->sub);
                continue;
            }
            // "jsdybtjy" draws "dybtjyPanel1" with "dybtjyButton1" and "2".
            const QString stem = qs(item->calculate).mid(2);
            const auto calculator = std::ranges::find(kCalculators, item->calculate, &Calculator::action);
            const bool isCalculator = calculator != std::end(kCalculators);
            QList<QLineEdit*> edits;
            QWidget* panel = fieldForm(this, stem + "Panel1", qs(item->calculate), stem + "Button",
                                       isCalculator ? calculator->keys : AnswerKeys::Skipped, edits,
                                       !isCalculator || calculator->clearsView);
            layout->addWidget(panel);
            panels_.push_back({std::string(item->calculate), {item->sub}, panel, edits});
        }
        if (panels_.size() == 1) setObjectName(qs(items.front()->calculate).mid(2) + "Page");
        layout->addStretch();
        applySub(items.front()->sub);
    }

    void applySub(int sub) override {
        const bool known = std::ranges::any_of(panels_, [sub](const Panel& p) { return p.serves(sub); });
        current_ = known ? sub : panels_.front().subs.front();
        for (const Panel& panel : panels_) {
            panel.widget->setVisible(panel.serves(current_));
            if (panel.serves(current_)) showInputsOf(panel, current_);
        }
    }

    QWidget* firstInput() const override {
        for (const Panel& panel : panels_)
            if (panel.serves(current_))
                for (QLineEdit* edit : panel.edits)
                    if (!edit->isHidden()) return edit;
        return nullptr;
    }

private:
    struct Panel {
        std::string action;
        std::vector<int> subs;
        QWidget* widget;
        QList<QLineEdit*> edits;
        bool serves(int sub) const { return std::ranges::find(subs, sub) != subs.end(); }
    };

    Panel* panelOf(std::string_view action) {
        const auto found = std::ranges::find(panels_, action, &Panel::action);
        return found == panels_.end() ? nullptr : &*found;
    }

    // An input, with its caption beside it, shows for the sub-analyses that
    // read it.
    static void showInputsOf(const Panel& panel, int sub) {
        const ActionInfo* info = find_action(panel.action);
        auto* grid = panel.widget->findChild<QGridLayout*>();
        if (!info || !grid) return;
        for (const Control& control : info->inputs) {
            QWidget* widget = panel.widget->findChild<QWidget*>(qs(control.name));
            const int index = widget ? grid->indexOf(widget) : -1;
            if (index < 0) continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            for (int c = 0; c < grid->columnCount(); ++c)
                if (QLayoutItem* cell = grid->itemAtPosition(row, c); cell && cell->widget())
                    cell->widget()->setVisible(control.reads_in(sub));
        }
    }

    std::vector<Panel> panels_;
    int current_ = 0;
};

}  // namespace

PagePlace placeOf(const nav::Item& item) {
    if (item.main_page == nav::kRawDataPage)
        return {item.main_page, nav::findGroup(item.group)->number, nav::kNone};
    return {item.main_page, item.forms_page, item.inner_page};
}

Page* declaredFormPage(std::span<const nav::Item* const> items, QWidget* parent) {
    return new DeclaredFormPage(items, parent);
}

Page* buildPage(std::span<const nav::Item* const> items, QWidget* parent) {
    const nav::Item& first = *items.front();
    for (const PageClass& entry : kPageClasses) {
        const bool raw = entry.main_page == nav::kRawDataPage;
        if (entry.group == first.group && entry.main_page == first.main_page &&
            (raw || entry.inner == first.inner_page))
            return entry.build(parent);
    }
    if (first.main_page == nav::kRawDataPage) {
        const auto& groups = all_groups();
        return titleStrip(*std::ranges::find(groups, first.group, &GroupInfo::key), parent);
    }
    return declaredFormPage(items, parent);
}

}  // namespace velmora
