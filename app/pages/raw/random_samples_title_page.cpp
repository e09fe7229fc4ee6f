/*
 * Builds the random-samples title page: sample size, two parameter edits, then spin boxes for
 * decimals and groups, each paired with its caption in one cell of a wrapping layout, then the
 * "jssjyb" button. applySub takes the parameters' captions from the registry's declarations for
 * the chosen distribution and hides the second parameter when that distribution does not read it.
 * An event filter on the five fields moves the focus forward on Enter, Return or Down and back on
 * Up. twoParameters_, written by applySub, lets those moves skip the hidden second parameter, and
 * Enter in the groups field generates.
 */
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "analyses/registry.h"
#include "app/flow_layout.h"
#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

namespace velmora {

namespace {

// Random samples: size, the distribution's parameters, decimals and groups.
// Enter and the arrow keys walk the fields; Enter in the last one generates.
class RandomSamplesTitlePage : public Page {
public:
    explicit RandomSamplesTitlePage(QWidget* parent) : Page(parent) {
        setObjectName("sjybtitlePage33");
        // On a narrow window the fields wrap, each with its caption, rather
        // than widen the whole left panel.
        auto* row = new FlowLayout(this, 6);
        size_ = addEdit(row, "sjybLabel1", "数量", "sjybEdit1");
        // The parameter captions start empty; applySub fills them from the declarations.
        first_ = addEdit(row, "sjybLabel2", "", "sjybEdit2");
        second_ = addEdit(row, "sjybLabel3", "", "sjybEdit3");
        // Decimals range from 0 to 10 and groups from 1 to 100; both start at 2.
        decimals_ = addSpin(row, "sjybLabel4", "小数位", "sjybEdit4", 0, 10, 2);
        groups_ = addSpin(row, "sjybLabel5", "组数", "sjybEdit5", 1, 100, 2);
        // A fixed 6 by 1 spacer before the button, since the wrapping layout has no addSpacing.
        auto* gap = new QWidget(this);
        gap->setFixedSize(6, 1);
        row->addWidget(gap);
        row->addWidget(calculateButton(this, this, "scsjybButton1", "jssjyb", "生成均匀分布随机数"));
        // The filter sits on the five fields only, so keys typed anywhere else on the page are not
        // redirected.
        for (QWidget* field : std::initializer_list<QWidget*>{size_, first_, second_, decimals_, groups_})
            field->installEventFilter(this);
        // Sets the captions for the first declared sub-analysis; it needs each field's caption
        // pair, so it must follow the addEdit and addSpin calls.
        applySub(find_action("jssjyb")->subs.front().sub);
    }

    // The parameters' captions are those the distribution declares for them;
    // a distribution of one parameter hides the second.
    void applySub(int sub) override {
        // Null when the chosen sub-analysis reads no input of that field's name.
        const Control* first = parameter(first_, sub);
        const Control* second = parameter(second_, sub);
        label(first_)->setText(first ? QString::fromStdString(first->label) : QString());
        label(second_)->setText(second ? QString::fromStdString(second->label) : QString());
        twoParameters_ = second != nullptr;
        // Hides the whole caption-and-edit pair, since addLabelled moved second_ into it.
        second_->parentWidget()->setVisible(twoParameters_);
    }

    QWidget* firstInput() const override { return size_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events other than key presses get the default handling.
        if (event->type() != QEvent::KeyPress) return Page::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
        QWidget* next = nullptr;
        // The field above decimals: second_ when it is shown, else first_.
        QWidget* parameter = twoParameters_ ? static_cast<QWidget*>(second_) : first_;
        if (watched == size_ && forward) next = first_;
        // With one parameter, Enter in first_ jumps to decimals_, passing over the hidden second_.
        if (watched == first_ && forward) next = twoParameters_ ? static_cast<QWidget*>(second_) : decimals_;
        if (watched == first_ && key == Qt::Key_Up) next = size_;
        if (watched == second_ && forward) next = decimals_;
        if (watched == second_ && key == Qt::Key_Up) next = first_;
        if (watched == decimals_ && forward) next = groups_;
        if (watched == decimals_ && key == Qt::Key_Up) next = parameter;
        if (watched == groups_ && key == Qt::Key_Up) next = decimals_;
        // Enter in the groups field puts the focus back on the size before asking the window to
        // generate, and consumes the key; Down in groups has no next field.
        if (watched == groups_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            size_->setFocus();
            emit calculateRequested("jssjyb");
            return true;
        }
        // Keys with no move, such as Left or Down in groups, get the default handling.
        if (!next) return Page::eventFilter(watched, event);
        next->setFocus();
        return true;
    }

private:
    // QHash::value gives null for a field that never went through addLabelled.
    QLabel* label(QWidget* field) const { return labels_.value(field); }

    // Matches the field's objectName against the action's inputs, so the edits' names must be
    // those the registry declares.
    static const Control* parameter(QWidget* field, int sub) {
        for (const Control& control : find_action("jssjyb")->inputs)
            if (control.name == field->objectName().toStdString() && control.reads_in(sub)) return &control;
        return nullptr;
    }

    QLineEdit* addEdit(FlowLayout* row, const char* labelName, const QString& caption,
                       const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaximumWidth(70);
        edit->setAlignment(Qt::AlignRight);
        addLabelled(row, labelName, caption, edit);
        return edit;
    }

    QSpinBox* addSpin(FlowLayout* row, const char* labelName, const QString& caption,
                      const char* name, int min, int max, int value) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(name);
        spin->setRange(min, max);
        spin->setValue(value);
        addLabelled(row, labelName, caption, spin);
        return spin;
    }

    void addLabelled(FlowLayout* row, const char* labelName, const QString& caption,
                     QWidget* field) {
        // The pair widget keeps caption and field together, so the wrapping layout never splits
        // them over two lines.
        auto* pair = new QWidget(this);
        auto* layout = new QHBoxLayout(pair);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* text = new QLabel(caption, pair);
        text->setObjectName(labelName);
        text->setBuddy(field);
        labels_.insert(field, text);
        // Moves the field from the page into the pair, which is why applySub hides second_ through
        // its parentWidget.
        field->setParent(pair);
        layout->addWidget(text);
        layout->addWidget(field);
        row->addWidget(pair);
    }

    QLineEdit* size_;
    QLineEdit* first_;
    QLineEdit* second_;
    QSpinBox* decimals_;
    QSpinBox* groups_;
    QHash<QWidget*, QLabel*> labels_;
    // Overwritten by the applySub call at the end of the constructor.
    bool twoParameters_ = true;
};

}  // namespace

Page* createRandomSamplesTitlePage(QWidget* parent) { return new RandomSamplesTitlePage(parent); }

}  // namespace velmora
