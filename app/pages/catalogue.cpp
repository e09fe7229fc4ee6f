#include "app/pages/catalogue.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "analyses/registry.h"
#include "app/pages/categorical/kf_pages.h"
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
    {"kf", kForms, 0, kf::createFourfoldPage},
    {"kf", kForms, 1, kf::createRcPage},
    {"kf", kForms, 2, kf::createPairedPage},
    {"kf", kForms, 3, kf::createRrPage},
    {"kf", kForms, 4, kf::createFisherPage},
    {"tjy", kForms, 0, createTwoSampleTPage},
    {"zjy", kForms, kAny, createZjyPage},
    {"tjy", kRaw, kAny, createTjyGridTitlePage},
    {"zjy", kRaw, kAny, createZjyGridTitlePage},
    {"jbtj", kRaw, kAny, createJbtjTitlePage},
    {"yzx", kRaw, kAny, createYzxTitlePage},
    {"fcfx", kRaw, kAny, createFcfxTitlePage},
    {"xgfx", kRaw, kAny, createXgfxTitlePage},
    {"sjyb", kRaw, kAny, createSjybTitlePage},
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

// One declared form per sub-analysis; the page shows the current one.
class DeclaredFormPage : public Page {
public:
    DeclaredFormPage(std::span<const nav::Item* const> items, QWidget* parent) : Page(parent) {
        auto* layout = new QVBoxLayout(this);
        for (const nav::Item* item : items) {
            // "jsdybtjy" draws "dybtjyPanel1" with "dybtjyButton1" and "2".
            const QString stem = qs(item->calculate).mid(2);
            const auto calculator = std::ranges::find(kCalculators, item->calculate, &Calculator::action);
            const bool isCalculator = calculator != std::end(kCalculators);
            QList<QLineEdit*> edits;
            QWidget* panel = fieldForm(this, stem + "Panel1", qs(item->calculate), stem + "Button",
                                       isCalculator ? calculator->keys : AnswerKeys::Skipped, edits,
                                       !isCalculator || calculator->clearsView);
            layout->addWidget(panel);
            panels_.push_back({item->sub, panel, edits.isEmpty() ? nullptr : edits.front()});
            if (items.size() == 1) setObjectName(stem + "Page");
        }
        layout->addStretch();
        applySub(items.front()->sub);
    }

    void applySub(int sub) override {
        const bool known = std::ranges::any_of(panels_, [sub](const Panel& p) { return p.sub == sub; });
        current_ = known ? sub : panels_.front().sub;
        for (const Panel& panel : panels_) panel.widget->setVisible(panel.sub == current_);
    }

    QWidget* firstInput() const override {
        for (const Panel& panel : panels_)
            if (panel.sub == current_) return panel.first;
        return nullptr;
    }

private:
    struct Panel {
        int sub;
        QWidget* widget;
        QWidget* first;
    };
    std::vector<Panel> panels_;
    int current_ = 0;
};

}  // namespace

PagePlace placeOf(const nav::Item& item) {
    if (item.main_page == nav::kRawDataPage)
        return {item.main_page, nav::findGroup(item.group)->fun_num, nav::kNone};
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
