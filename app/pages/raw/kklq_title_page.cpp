/*
 * Builds the Cochran's Q title page: the "jskklqjy" calculate button beside a two-line explanation
 * saying the data may hold only 1 and 0; the grid takes the focus.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Cochran's Q: one explanation and the calculate button.
class KklqTitlePage : public Page {
public:
    explicit KklqTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("kklqjytitlePage6");
        auto* row = new QHBoxLayout(this);
        row->addWidget(calculateButton(this, this, "jskklqjyButton1", "jskklqjy", "计算Cochran Q检验"));
        row->addSpacing(12);
        // The two explanation lines are stacked in one column beside the button.
        auto* notes = new QVBoxLayout;
        notes->addWidget(new QLabel("用于三组及以上二分类相关样本总体差异性", this));
        notes->addWidget(new QLabel("的检验,只能输入1和0,例如成功:1，失败:0", this));
        row->addLayout(notes);
        row->addStretch();
    }
    QWidget* firstInput() const override { return nullptr; }
};

}  // namespace

Page* createKklqTitlePage(QWidget* parent) { return new KklqTitlePage(parent); }

}  // namespace velmora
