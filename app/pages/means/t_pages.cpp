// The t-test forms of tjyNotebook1: two independent samples, one sample,
// and the t-to-P calculator.
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/pages/form_kit.h"
#include "app/pages/means/means_pages.h"

namespace velmora {

TableForm twoSamples(const QString& panel, const QString& prefix, const QString& action,
                     const QString& buttons) {
    return {panel, prefix, action, buttons + "1", buttons + "2", "",
            {"样本量", "平均数", "标准差"}, {"样本1", "样本2"}, {{1, 2, 3}, {4, 5, 6}}};
}

Page* createTwoSampleTPage(QWidget* parent) {
    Page* page = tablePage(twoSamples("dlybtjyPanel1", "tjydlyb", "jsdlybtjy", "tjydlybButton"), parent);
    page->setObjectName("dlybtjyPage");
    return page;
}

}  // namespace velmora
