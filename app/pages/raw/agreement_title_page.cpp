/*
 * Builds the agreement title page: a stacked widget holds one options page per sub-analysis (the
 * Kappa kind, the Kendall hint, the ICC model) above a single calculate button for the action
 * "jsyzxjy". applySub chooses the stacked page straight from the sub number, so the order in which
 * the pages are added fixes the mapping: sub 1 is Kappa, sub 2 Kendall, sub 3 ICC. The page has no
 * edit of its own, so firstInput leaves the focus to the grid.
 */
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Agreement: the Kappa kind, the Kendall hint and the ICC model, one page of
// yzxNotebook1 per sub-analysis, with the calculate button below.
class AgreementTitlePage : public Page {
public:
    explicit AgreementTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("yzxjytitlePage8");
        notebook_ = new QStackedWidget(this);
        notebook_->setObjectName("yzxNotebook1");
        // The order of these three additions is the mapping applySub relies on: the page at index
        // sub - 1.
        notebook_->addWidget(kappaPage());
        notebook_->addWidget(kendallPage());
        notebook_->addWidget(iccPage());
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(notebook_);
        auto* row = new QHBoxLayout;
        row->addWidget(calculateButton(this, this, "jsyzxjyButton1", "jsyzxjy", "计算Kappa系数"));
        row->addStretch();
        layout->addLayout(row);
    }
    // The pages are the sub-analyses in their order.
    void applySub(int sub) override { notebook_->setCurrentIndex(sub - 1); }
    // Null because the page has no edit: the window puts the cursor in the grid.
    QWidget* firstInput() const override { return nullptr; }

private:
    QWidget* kappaPage() {
        auto* page = new QWidget(this);
        page->setObjectName("kappaPage0");
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        auto* kind = new QComboBox(page);
        kind->setObjectName("yzxComboBox1");
        kind->addItems({"简单Kappa", "加权Kappa(线性)", "加权Kappa(二次)", "Fleiss Kappa"});
        row->addWidget(kind);
        // The three hints are gathered so the one lambda below can show or hide them together.
        QList<QLabel*> hints;
        // Numbers the hint labels yzxLabel1 to yzxLabel3 in the order of the texts.
        int index = 1;
        for (const char* text : {"1、列为评价者", "2、表中数据为数值或", "字母，不能有缺失"}) {
            auto* hint = new QLabel(text, page);
            hint->setObjectName(QString("yzxLabel%1").arg(index++));
            // Hidden at the start because the combo box opens on its first item, which is not
            // "Fleiss Kappa".
            hint->hide();
            row->addWidget(hint);
            hints << hint;
        }
        row->addStretch();
        // The page is the context object, so the connection ends when the page is destroyed; the
        // hints show only while the chosen text is exactly "Fleiss Kappa".
        connect(kind, &QComboBox::currentTextChanged, page, [hints](const QString& text) {
            for (auto* hint : hints) hint->setVisible(text == "Fleiss Kappa");
        });
        return page;
    }

    QWidget* kendallPage() {
        auto* page = new QWidget(this);
        page->setObjectName("kendallPage1");
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        auto* hint = new QLabel("列表示评价者，行表示样本。", page);
        hint->setObjectName("yzxkdrLabel1");
        row->addWidget(hint);
        row->addStretch();
        return page;
    }

    QWidget* iccPage() {
        auto* page = new QWidget(this);
        page->setObjectName("iccPage2");
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        auto* model = new QComboBox(page);
        model->setObjectName("yzxComboBox2");
        model->addItems({"双向混合/随机 一致性", "双向混合/随机 绝对一致性", "单向随机 绝对一致性"});
        row->addWidget(model);
        row->addStretch();
        return page;
    }

    // Set in the constructor before any call of applySub, which dereferences it.
    QStackedWidget* notebook_ = nullptr;
};

}  // namespace

// The only way to make this page: the class lives in an anonymous namespace.
Page* createAgreementTitlePage(QWidget* parent) { return new AgreementTitlePage(parent); }

}  // namespace velmora
