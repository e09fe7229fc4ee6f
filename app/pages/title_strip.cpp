/*
 * Builds a group's title strip from the registry alone: one calculate button for each action of
 * the group, a column of note labels as long as the longest notes list of any sub-analysis, and a
 * caption and widget for each input that is not the grid. applySub shows only the buttons of
 * actions that serve the chosen sub, sets the button text and the notes from its declaration, and
 * shows only the fields it reads. firstInput gives the first shown line edit or spin box, else
 * null so the grid takes the focus. Each field keeps its action and input name, so the declaration
 * for a sub can be found again.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "analyses/registry.h"
#include "app/pages/form_kit.h"

namespace velmora {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

class TitleStrip : public Page {
public:
    TitleStrip(const GroupInfo& group, QWidget* parent) : Page(parent) {
        // The name joins the group's action, "titlePage" and the group's number.
        setObjectName(qs(group.action) + "titlePage" + QString::number(group.number));
        auto* row = new QHBoxLayout(this);
        // Keeps the registry's order, so buttons_[a] always belongs to actions_[a].
        for (const ActionInfo& action : all_actions())
            if (action.group == group.key) actions_.push_back(&action);
        for (const ActionInfo* action : actions_) {
            auto* button = calculateButton(this, this, qs(action->name) + "Button1", qs(action->name),
                                           qs(action->caption));
            row->addWidget(button);
            buttons_.push_back(button);
        }
        // As many labels as the longest notes list: if one sub declares 1 note and another 3, the
        // strip has 3 labels.
        std::size_t notes = 0;
        for (const ActionInfo* action : actions_)
            for (const SubAnalysis& sub : action->subs) notes = std::max(notes, sub.notes.size());
        if (notes > 0) {
            row->addSpacing(12);
            auto* column = new QVBoxLayout;
            for (std::size_t n = 1; n <= notes; ++n) {
                auto* label = new QLabel(this);
                // The labels' names come from the group's note_labels stem, else from its key plus
                // "NoteLabel", and are numbered from 1.
                const QString stem = group.note_labels.empty() ? qs(group.key) + "NoteLabel" : qs(group.note_labels);
                label->setObjectName(stem + QString::number(n));
                column->addWidget(label);
                notes_.push_back(label);
            }
            row->addLayout(column);
        }
        for (const ActionInfo* action : actions_)
            for (const Control& control : action->inputs) {
                // An input name already on the page is skipped, so an input several actions
                // declare gets one widget, tied to the first action that declares it.
                if (control.kind == InputKind::Grid || findChild<QWidget*>(qs(control.name))) continue;
                // The caption may be null; then only the widget joins the row.
                Field field{action, control.name, inputCaption(this, control), inputWidget(this, control)};
                if (field.caption) row->addWidget(field.caption);
                row->addWidget(field.widget);
                fields_.push_back(field);
            }
        row->addStretch();
        // Needs the group to have at least one action, and that action at least one sub-analysis.
        applySub(actions_.front()->subs.front().sub);
    }

    void applySub(int sub) override {
        sub_ = sub;
        // If several actions serve the sub, the last one's declaration decides the notes.
        const SubAnalysis* chosen = nullptr;
        for (std::size_t a = 0; a < actions_.size(); ++a) {
            const ActionInfo& action = *actions_[a];
            const auto served = std::ranges::find(action.subs, sub, &SubAnalysis::sub);
            buttons_[a]->setVisible(served != action.subs.end());
            if (served == action.subs.end()) continue;
            chosen = &*served;
            // An empty button text in the declaration keeps the caption the button already has.
            if (!served->button.empty()) buttons_[a]->setText(qs(served->button));
        }
        for (std::size_t n = 0; n < notes_.size(); ++n) {
            // A note shows only if the chosen sub declares a non-empty text at that position; any
            // other label is emptied and hidden.
            const bool has = chosen && n < chosen->notes.size() && !chosen->notes[n].empty();
            notes_[n]->setText(has ? qs(chosen->notes[n]) : QString());
            notes_[n]->setVisible(has);
        }
        for (const Field& field : fields_) {
            const Control* read = readIn(field, sub);
            field.widget->setVisible(read != nullptr);
            if (!field.caption) continue;
            field.caption->setVisible(read != nullptr);
            // The caption comes from the declaration this sub reads, so one field can be captioned
            // differently per sub.
            if (read) field.caption->setText(qs(read->label));
        }
    }

    // The first input to type in, else the grid.
    QWidget* firstInput() const override {
        // Fields are tried in the order they were added; combo boxes and check boxes are passed
        // over.
        for (const Field& field : fields_)
            if (readIn(field, sub_) && (qobject_cast<QLineEdit*>(field.widget) || qobject_cast<QSpinBox*>(field.widget)))
                return field.widget;
        return nullptr;
    }

private:
    struct Field {
        const ActionInfo* action;
        std::string name;
        QLabel* caption;
        QWidget* widget;
    };

    // The declaration of the field that the sub-analysis reads, if any.
    static const Control* readIn(const Field& field, int sub) {
        // A field whose action does not serve the sub counts as not read, whatever its input
        // declares.
        if (!field.action->serves(sub)) return nullptr;
        for (const Control& control : field.action->inputs)
            if (control.name == field.name && control.reads_in(sub)) return &control;
        return nullptr;
    }

    std::vector<const ActionInfo*> actions_;
    std::vector<QPushButton*> buttons_;
    std::vector<QLabel*> notes_;
    std::vector<Field> fields_;
    // Set by the applySub call at the end of the constructor, before firstInput can be called.
    int sub_ = 0;
};

}  // namespace

// The only way to make a title strip: the class lives in an anonymous namespace.
Page* titleStrip(const GroupInfo& group, QWidget* parent) { return new TitleStrip(group, parent); }

}  // namespace velmora
