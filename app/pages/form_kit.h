#pragma once
// The pieces every input form is built from: number edits, the calculate and
// clear buttons, the form's layout and the key moves between its edits. One
// kit, so that the forms of all groups look and answer the keys alike.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/pages/page.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

struct Control;
struct GroupInfo;

// A page whose first input is known when it is built.
class FormPage : public Page {
public:
    using Page::Page;
    void setFirstInput(QWidget* input) { first_ = input; }
    QWidget* firstInput() const override { return first_; }

private:
    QWidget* first_ = nullptr;
};

// A right-aligned edit for a number; `fixedWidth` 0 leaves the width to the layout.
QLineEdit* numberEdit(QWidget* parent, const QString& name, int fixedWidth = 0);
// A greyed read-only number edit that the calculation writes.
QLineEdit* resultEdit(QWidget* parent, const QString& name, int fixedWidth = 0);

// A declared input drawn as its kind, named as declared and starting as
// declared: an edit for a number (right-aligned) or a text, a check box or
// radio button carrying its label, a combo box with its items, a spin box
// with its range. A grid is drawn by the window: null.
QWidget* inputWidget(QWidget* parent, const Control& control);
// The caption beside an input that does not carry its own: an edit, combo
// box or spin box. An edit's is named after it ("zhjyEdit1": "zhjyLabel1").
// Null for a check box or radio button.
QLabel* inputCaption(QWidget* parent, const Control& control);

// The raw-data title strip of a group, drawn from the declarations of its
// actions: each action's calculate button, shown while the current
// sub-analysis is one it serves, with the caption the sub-analysis gives it;
// the sub-analysis's notes; and each input, shown for the sub-analyses that
// read it (an input declared once per sub-analysis is one widget whose
// caption follows the current one).
Page* titleStrip(const GroupInfo& group, QWidget* parent);

// A calculate button of an action the engine lacks is disabled and its
// caption drawn silver.
void paintDisabledSilver(QPushButton* button);
// A button bound to an engine action; the window enables it when the engine
// has the action.
QPushButton* calculateButton(Page* page, QWidget* parent, const QString& name, const QString& action,
                             const QString& caption = "计算", const QString& hint = {});
// "清除": empties `edits`, puts the focus in the first of them and, when
// `clearView`, asks the window to clear the result view.
QPushButton* clearButton(Page* page, QWidget* parent, const QString& name, QList<QLineEdit*> edits,
                         bool clearView = true);

// A caption in a form's grid, centred in its cell (or cells).
void addCaption(QGridLayout* grid, const QString& text, int row, int column, int columnSpan = 1);

// Lays out `panel`: the grid, whose spare width goes to the right of it, and
// the two buttons on a row below, the rest of the height left empty.
void arrangeForm(QWidget* panel, QGridLayout* grid, QPushButton* calculate, QPushButton* clear);

// What Down does in the last input: nothing, or what Enter does.
enum class DownInLast { Ignored, AsEnter };

// Up moves to the previous input (none before the first); Enter or Down to
// the next. Enter in the last input focuses `output`, where there is one, and
// runs `enterInLast`. In `output` only Up acts: back to the last input.
class KeyMoves : public QObject {
public:
    KeyMoves(QObject* parent, QList<QLineEdit*> inputs, std::function<void()> enterInLast,
             QLineEdit* output = nullptr, DownInLast downInLast = DownInLast::Ignored);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> inputs_;
    std::function<void()> enterInLast_;
    QLineEdit* output_;
    DownInLast downInLast_;
};

// A table of edits <prefix>Edit<n>: captions over the columns and beside the
// rows, edits placed by number (0 leaves a gap). The action's declared
// inputs are typed, in their declared order for the keys; the others are
// read-only results. The calculate and clear buttons go below; Enter in the
// last typed edit calculates.
struct TableForm {
    QString panel;      // objectName of the panel
    QString prefix;     // "fisher": fisherEdit1 ...
    QString action;     // the engine action the form serves
    QString calculate;  // objectName of "计算"
    QString clear;      // objectName of "清除"
    QString hint;       // tooltip of "计算"
    QStringList columns;
    QStringList rows;
    QList<QList<int>> cells;  // edit numbers per row
    // A paired table names its two variables over the columns and beside
    // the rows, and shows each typed cell's letter (its label's first word).
    QString columnVariable{}, rowVariable{};
    int editWidth = 110;
    // The page's heading over the form, and its line in English below it.
    QString title{}, subtitle{};
};
// Builds the form on `parent` for `page`; `typed` receives the typed edits.
QWidget* tableForm(Page* page, QWidget* parent, const TableForm& form, QList<QLineEdit*>& typed);
// A page holding one table form.
Page* tablePage(const TableForm& form, QWidget* parent);

// What the keys do with a calculator's read-only answer below the inputs.
enum class AnswerKeys { Skipped, Reached, ReachedAlsoByDown };

// One labelled edit per line for each declared input of `action`, then its
// results read-only; buttons `buttons` + "1" (计算) and + "2" (清除).
// `edits` receives the edits in order.
QWidget* fieldForm(Page* page, const QString& panel, const QString& action, const QString& buttons,
                   AnswerKeys keys, QList<QLineEdit*>& edits, bool clearView = true);

// Asks the window to run `action` for `page`, with no button in between:
// the t and z forms run their action this way from the last input.
std::function<void()> requestAction(Page* page, const QString& action);

}  // namespace velmora
