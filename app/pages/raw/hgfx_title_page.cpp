/*
 * Builds the regression title page: the "jshgfx" calculate button, a label saying the left column
 * is X and the right column is Y, and check box hgfxCheckBox1 that exchanges them. controlTexts
 * reports that box as "1" or "0", and the grid takes the focus.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Regression: which column is X, and the exchange of X and Y.
class HgfxTitlePage : public Page {
public:
    explicit HgfxTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("hgfxtitlePage15");
        auto* row = new QHBoxLayout(this);
        row->addWidget(calculateButton(this, this, "jshgfxButton1", "jshgfx", "计算一元线性回归"));
        row->addSpacing(12);
        auto* label = new QLabel("左列为X，右列为Y", this);
        label->setObjectName("hgfxLabel1");
        row->addWidget(label);
        // Starts unchecked, so by default the columns are read in the order the label states.
        auto* exchange = new QCheckBox("X和Y列交换", this);
        exchange->setObjectName("hgfxCheckBox1");
        row->addWidget(exchange);
        row->addStretch();
    }
    QWidget* firstInput() const override { return nullptr; }
};

}  // namespace

Page* createHgfxTitlePage(QWidget* parent) { return new HgfxTitlePage(parent); }

}  // namespace velmora
