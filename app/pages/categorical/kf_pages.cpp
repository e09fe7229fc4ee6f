#include "app/pages/categorical/kf_pages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/navigator.h"
#include "app/pages/form_kit.h"

namespace velmora {

namespace kf {

// A table page waiting for its grid: a box saying so where the grid will
// stand and a calculate button the window shows silver until the engine has
// the action.
Page* createTableGridPage(QWidget* parent, const QString& grid, const QString& action,
                          const QString& button) {
    auto* page = new FormPage(parent);
    auto* column = new QVBoxLayout(page);
    auto* placeholder = new QLabel(QString::fromUtf8(nav::kNotProvided.data(), nav::kNotProvided.size()), page);
    placeholder->setObjectName(grid + "Placeholder");
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setMinimumHeight(160);
    placeholder->setFrameShape(QFrame::Box);
    column->addWidget(placeholder);
    QPushButton* calculate = calculateButton(page, page, button, action, "计算", "计算");
    calculate->setEnabled(false);
    column->addWidget(calculate, 0, Qt::AlignLeft);
    column->addStretch();
    page->setFirstInput(placeholder);
    return page;
}

}  // namespace kf

Page* createKfPage(int index, QWidget* parent) {
    switch (index) {
        case 0: return kf::createFourfoldPage(parent);
        case 1: return kf::createTableGridPage(parent, "SGrid1", "jshcl", "jshclbutton1");
        case 2: return kf::createPairedPage(parent);
        case 3: return kf::createTableGridPage(parent, "SGrid2", "jsrrpdzl", "jsrrButton1");
        case 4: return kf::createFisherPage(parent);
        default: return kf::createChisqPPage(parent);
    }
}

}  // namespace velmora
