/*
 * Builds the number forms of the analysis pages, either from a fixed table of edit numbers or from
 * the controls that an action declares in the registry. numberEdit and resultEdit make the typed
 * and the read-only edits. calculateButton and clearButton wire buttons to the page's
 * calculateRequested and clearRequested signals, and arrangeForm stacks a grid above a row of
 * buttons. KeyMoves filters key presses on a list of inputs to move the focus with Up, Down and
 * Enter and to calculate from the last one. tableForm and fieldForm look their action up with
 * find_action and stop the program when it is not registered.
 */
#include "app/pages/form_kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "analyses/registry.h"

namespace velmora {

QLineEdit* numberEdit(QWidget* parent, const QString& name, int fixedWidth) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    // A width of zero or less leaves the edit's width to the layout.
    if (fixedWidth > 0) edit->setFixedWidth(fixedWidth);
    return edit;
}

QLineEdit* resultEdit(QWidget* parent, const QString& name, int fixedWidth) {
    QLineEdit* edit = numberEdit(parent, name, fixedWidth);
    edit->setReadOnly(true);
    // Totals are read, not typed: Tab passes them by.
    edit->setFocusPolicy(Qt::ClickFocus);
    // A palette, not a style sheet: a style sheet would keep the window's
    // font from the edit.
    QPalette colours = edit->palette();
    // Only the Base role is changed, so the rest of the palette stays as the edit inherited it.
    colours.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    edit->setPalette(colours);
    return edit;
}

// Makes the widget for one declared control, named after it. The initial text is read per kind: as
// the text itself for edits, "1" for a checked box or radio, an integer index for a combo and an
// integer value for a spinner. A Grid control gives nullptr.
QWidget* inputWidget(QWidget* parent, const Control& control) {
    const QString name = QString::fromStdString(control.name);
    const QString label = QString::fromStdString(control.label);
    const QString initial = QString::fromStdString(control.initial);
    switch (control.kind) {
        case InputKind::Real:
        case InputKind::Integer:
        case InputKind::Count: {
            QLineEdit* edit = numberEdit(parent, name);
            // Declared number fields are capped at 90 pixels but may shrink, where the fixed forms
            // pass a fixed width instead.
            edit->setMaximumWidth(90);
            edit->setText(initial);
            return edit;
        }
        case InputKind::Text: {
            auto* edit = new QLineEdit(initial, parent);
            edit->setObjectName(name);
            edit->setMaximumWidth(100);
            return edit;
        }
        case InputKind::Check: {
            auto* box = new QCheckBox(label, parent);
            box->setObjectName(name);
            box->setChecked(initial == "1");
            return box;
        }
        case InputKind::Radio: {
            auto* radio = new QRadioButton(label, parent);
            radio->setObjectName(name);
            radio->setChecked(initial == "1");
            return radio;
        }
        case InputKind::Combo: {
            auto* combo = new QComboBox(parent);
            combo->setObjectName(name);
            for (const std::string& item : control.items) combo->addItem(QString::fromStdString(item));
            // toInt gives 0 for text that is not a number, so such an initial selects the first
            // item.
            combo->setCurrentIndex(initial.toInt());
            return combo;
        }
        case InputKind::Spinner: {
            auto* spin = new QSpinBox(parent);
            spin->setObjectName(name);
            spin->setRange(control.low, control.high);
            // setValue clamps to the current range, so the range has to be set first or the
            // initial value could be cut.
            spin->setValue(initial.toInt());
            return spin;
        }
        case InputKind::Grid: return nullptr;
    }
    return nullptr;
}

// Checks and radios carry their own label text and grids take none, so they get no caption. The
// caption's name swaps the last "Edit" in the control's name for "Label", so xEdit3 becomes
// xLabel3; a name without "Edit" leaves the label unnamed.
QLabel* inputCaption(QWidget* parent, const Control& control) {
    if (control.kind == InputKind::Check || control.kind == InputKind::Radio || control.kind == InputKind::Grid)
        return nullptr;
    auto* caption = new QLabel(QString::fromStdString(control.label), parent);
    const QString name = QString::fromStdString(control.name);
    if (const qsizetype edit = name.lastIndexOf("Edit"); edit >= 0)
        caption->setObjectName(name.left(edit) + "Label" + name.mid(edit + 4));
    return caption;
}

void paintDisabledSilver(QPushButton* button) {
    QPalette colours = button->palette();
    // Only the disabled text colour is set, so an enabled button looks as before.
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xC0, 0xC0, 0xC0));
    button->setPalette(colours);
}

QPushButton* calculateButton(Page* page, QWidget* parent, const QString& name, const QString& action,
                             const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setProperty(kActionProperty, action);
    paintDisabledSilver(button);
    button->setAutoDefault(false);
    // The page is the connection's context, so the request stops being sent once the page is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, page, requestAction(page, action));
    return button;
}

QPushButton* clearButton(Page* page, QWidget* parent, const QString& name, QList<QLineEdit*> edits,
                         bool clearView) {
    auto* button = new QPushButton("清除", parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, page, [page, edits, clearView] {
        for (QLineEdit* edit : edits) edit->clear();
        // An empty list clears nothing and moves no focus, but the view is still cleared when
        // clearView is set.
        if (!edits.isEmpty()) edits.front()->setFocus();
        if (clearView) emit page->clearRequested();
    });
    return button;
}

void addCaption(QGridLayout* grid, const QString& text, int row, int column, int columnSpan) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, row, column, 1, columnSpan);
}

// The panel gets a new vertical layout, so it must not have one already. The stretch goes on the
// column just past the last one in use, so the extra width collects there and the edits keep to
// the left.
void arrangeForm(QWidget* panel, QGridLayout* grid, QPushButton* calculate, QPushButton* clear) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(clear);
    buttons->addStretch();
    auto* column = new QVBoxLayout(panel);
    grid->setColumnStretch(grid->columnCount(), 1);
    column->addLayout(grid);
    column->addLayout(buttons);
    column->addStretch();
}

// The filter is installed on each input and on the output, so this object sees their key presses
// before the edits do; it is deleted along with parent.
KeyMoves::KeyMoves(QObject* parent, QList<QLineEdit*> inputs, std::function<void()> enterInLast,
                   QLineEdit* output, DownInLast downInLast)
    : QObject(parent),
      inputs_(std::move(inputs)),
      enterInLast_(std::move(enterInLast)),
      output_(output),
      downInLast_(downInLast) {
    for (QLineEdit* edit : inputs_) edit->installEventFilter(this);
    if (output_) output_->installEventFilter(this);
}

bool KeyMoves::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool up = key == Qt::Key_Up;
    // Keys other than Enter, Up and Down pass through untouched.
    if (!enter && !up && key != Qt::Key_Down) return false;
    // In the output every Enter, Up or Down is eaten, but only Up moves the focus, back to the
    // last input.
    if (watched == output_) {
        if (up) inputs_.back()->setFocus();
        return true;
    }
    const int index = inputs_.indexOf(static_cast<QLineEdit*>(watched));
    if (index < 0) return false;
    // An edit the current sub-analysis does not read is hidden and skipped.
    const auto shown = [this](int i, int step) {
        while (i >= 0 && i < inputs_.size() && inputs_[i]->isHidden()) i += step;
        return i;
    };
    const int previous = shown(index - 1, -1), next = shown(index + 1, 1);
    // Up in the first shown input leaves the focus where it is but still eats the key.
    if (up) {
        if (previous >= 0) inputs_[previous]->setFocus();
    } else if (next < inputs_.size()) {
        inputs_[next]->setFocus();
    } else if (enter || downInLast_ == DownInLast::AsEnter) {
        if (output_) output_->setFocus();
        enterInLast_();
    }
    return true;
}

// Captures the page pointer and the action by value, and each call emits
// calculateRequested(action) from that page.
std::function<void()> requestAction(Page* page, const QString& action) {
    return [page, action] { emit page->calculateRequested(action); };
}

}  // namespace velmora

namespace velmora {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// An action missing from the registry ends the program through qFatal, naming the action; a found
// one is returned by reference to the registry's entry.
const ActionInfo& declared(const QString& action) {
    const ActionInfo* info = find_action(action.toStdString());
    if (!info) qFatal("the form kit draws only registered actions: %s", qPrintable(action));
    return *info;
}

// The typed edits' numbers in the declared order, as <prefix>Edit<n>.
QList<int> typedNumbers(const ActionInfo& info, const QString& prefix) {
    QList<int> numbers;
    for (const Control& control : info.inputs) {
        const QString name = qs(control.name);
        if (name.startsWith(prefix + "Edit")) numbers << name.mid(prefix.size() + 4).toInt();
    }
    return numbers;
}

// The cell letter of a paired table: "a (+,+)" gives "a".
QString letter(const ActionInfo& info, const QString& name) {
    // An unknown name gives an empty letter, and a label without a space is returned whole.
    const Control* control = info.input(name.toStdString());
    return control ? qs(control->label).section(' ', 0, 0) : QString();
}

}  // namespace

// Lays out form.cells as edits named <prefix>Edit<n>: the numbers the action declares as inputs
// become typed edits, the others read-only results, and a 0 leaves the cell empty. typed receives
// the typed edits, which are also the ones KeyMoves walks.
QWidget* tableForm(Page* page, QWidget* parent, const TableForm& form, QList<QLineEdit*>& typed) {
    const ActionInfo& info = declared(form.action);
    const QList<int> inputs = typedNumbers(info, form.prefix);
    // A form counts as paired when it names a column variable. It then gets a caption row above
    // the column captions, and everything below moves down one row.
    const bool paired = !form.columnVariable.isEmpty();
    auto* panel = new QWidget(parent);
    panel->setObjectName(form.panel);
    // Every column of edits takes two grid columns, the cell letter and the
    // edit, so that totals line up under the cells.
    auto* grid = new QGridLayout;
    const int top = paired ? 1 : 0;
    if (paired) {
        // The column variable starts at grid column 2 and spans 2 × columns − 2 columns, so with
        // three columns it covers grid columns 2 to 5, the letters and edits of all but the last
        // column.
        addCaption(grid, form.columnVariable, 0, 2, 2 * int(form.columns.size()) - 2);
        addCaption(grid, form.rowVariable, top + 1, 0);
    }
    // Column c's caption sits above its edits at grid column 2c + 3. Grid column 2c + 2 is kept
    // for the cell letter, and columns 0 and 1 for the row variable and the row captions.
    for (int c = 0; c < form.columns.size(); ++c) addCaption(grid, form.columns[c], top, 2 * c + 3);
    QList<QLineEdit*> all;
    QMap<int, QLineEdit*> byNumber;
    for (int r = 0; r < form.rows.size(); ++r) {
        addCaption(grid, form.rows[r], top + r + 1, 1);
        for (int c = 0; c < form.cells[r].size(); ++c) {
            const int number = form.cells[r][c];
            // A 0 marks a gap, as in the 发生率格式 layout's last row, where the rate column is left
            // empty.
            if (number == 0) continue;
            const QString name = form.prefix + "Edit" + QString::number(number);
            const bool input = inputs.contains(number);
            QLineEdit* edit = input ? numberEdit(panel, name, form.editWidth)
                                    : resultEdit(panel, name, form.editWidth);
            grid->addWidget(edit, top + r + 1, 2 * c + 3);
            // Only the typed cells of a paired form get a letter, taken from the label of the
            // input's declared control.
            if (input && paired) addCaption(grid, letter(info, name), top + r + 1, 2 * c + 2);
            byNumber[number] = edit;
            all << edit;
        }
    }
    // typed follows the action's declared order, not the grid's, so Enter walks the inputs in the
    // order the action lists them.
    for (int number : inputs) typed << byNumber.value(number);

    QPushButton* calculate = calculateButton(page, panel, form.calculate, form.action, "计算", form.hint);
    QPushButton* clear = clearButton(page, panel, form.clear, all);
    new KeyMoves(panel, typed, [calculate] { calculate->click(); });
    arrangeForm(panel, grid, calculate, clear);
    return panel;
}

// Stacks the optional title and subtitle, leaving out any that is empty, above one table form. The
// page's first input is the first typed edit, so the form needs at least one.
Page* tablePage(const TableForm& form, QWidget* parent) {
    auto* page = new FormPage(parent);
    QList<QLineEdit*> typed;
    auto* column = new QVBoxLayout(page);
    for (const QString& heading : {form.title, form.subtitle}) {
        if (heading.isEmpty()) continue;
        auto* label = new QLabel(heading, page);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addWidget(tableForm(page, page, form, typed));
    column->addStretch();
    page->setFirstInput(typed.front());
    return page;
}

// Builds one labelled row per declared input and then one read-only row per declared result, all
// in declared order. edits receives every line edit, inputs first and results after, and the clear
// button empties all of them.
QWidget* fieldForm(Page* page, const QString& panel, const QString& action, const QString& buttons,
                   AnswerKeys keys, QList<QLineEdit*>& edits, bool clearView) {
    const ActionInfo& info = declared(action);
    auto* frame = new QFrame(page);
    frame->setObjectName(panel);
    auto* grid = new QGridLayout;
    auto addField = [&](const Control& field, bool typed) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(qs(field.label), frame), row, 0);
        QLineEdit* edit = typed ? numberEdit(frame, qs(field.name)) : resultEdit(frame, qs(field.name));
        edit->setMaximumWidth(140);
        grid->addWidget(edit, row, 1);
        edits << edit;
        return edit;
    };
    for (const Control& field : info.inputs) {
        // Number kinds go through addField rather than inputWidget, so they get the 140-pixel cap
        // and no initial text.
        const bool number = field.kind == InputKind::Real || field.kind == InputKind::Integer ||
                            field.kind == InputKind::Count;
        if (number) {
            addField(field, true);
            continue;
        }
        QWidget* widget = inputWidget(frame, field);
        if (!widget) continue;  // a grid is the window's
        const int row = grid->rowCount();
        if (QLabel* caption = inputCaption(frame, field)) grid->addWidget(caption, row, 0);
        grid->addWidget(widget, row, 1);
        // Text controls also come back as QLineEdit, so they join edits: the key moves pass
        // through them and clear empties them.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edits << edit;
    }
    // inputs is copied before the results are added, so the key moves never step into a result
    // edit. answer is the last result row, or nullptr when no result is declared.
    const QList<QLineEdit*> inputs = edits;
    QLineEdit* answer = nullptr;
    for (const Control& field : info.results) answer = addField(field, false);

    // The two buttons are named <buttons>1 and <buttons>2.
    QPushButton* calculate = calculateButton(page, frame, buttons + "1", action);
    arrangeForm(frame, grid, calculate, clearButton(page, frame, buttons + "2", edits, clearView));
    // Skipped: Enter in the last input emits the request directly, and the answer cannot be
    // reached by keys. Reached: the focus moves to the answer and the button is clicked, and
    // click() on a disabled button does nothing. ReachedAlsoByDown: the request is emitted
    // directly, and Down in the last input acts as Enter too.
    switch (keys) {
        case AnswerKeys::Skipped: new KeyMoves(page, inputs, requestAction(page, action)); break;
        case AnswerKeys::Reached:
            new KeyMoves(page, inputs, [calculate] { calculate->click(); }, answer);
            break;
        case AnswerKeys::ReachedAlsoByDown:
            new KeyMoves(page, inputs, requestAction(page, action), answer, DownInLast::AsEnter);
            break;
    }
    return frame;
}

}  // namespace velmora
