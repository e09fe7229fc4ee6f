/*
 * Builds the homogeneity-of-variance title page: one row holding only the "jsfcqxjy" calculate
 * button, pushed left by a stretch.
 */
#include <QHBoxLayout>
#include <QPushButton>

#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Homogeneity of variance: the calculate button is the only control.
class FcqxTitlePage : public Page {
public:
    explicit FcqxTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("fcqxjytitlePage13");
        auto* row = new QHBoxLayout(this);
        row->addWidget(
            calculateButton(this, this, "jsfcqxjyButton1", "jsfcqxjy", "计算F检验(方差比检验)"));
        row->addStretch();
    }
    // Null: the page has no input of its own, so the grid takes the focus.
    QWidget* firstInput() const override { return nullptr; }
};

}  // namespace

Page* createFcqxTitlePage(QWidget* parent) { return new FcqxTitlePage(parent); }

}  // namespace velmora
