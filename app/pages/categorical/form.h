#pragma once
// The pieces of the chi-square family's fixed forms: number edits, the
// calculate and clear buttons, and the key moves between the inputs.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "app/pages/page.h"

class QAbstractButton;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora::kf {

// A page of one form: its first input takes the focus.
class FormPage : public Page {
public:
    using Page::Page;
    void setFirstInput(QWidget* input) { first_ = input; }
    QWidget* firstInput() const override { return first_; }

private:
    QWidget* first_ = nullptr;
};

// An input edit, and a read-only one that the calculation writes.
QLineEdit* inputEdit(QWidget* parent, const QString& name);
QLineEdit* resultEdit(QWidget* parent, const QString& name);

// "计算" bound to an engine action; the window enables it when the engine
// has the action.
QPushButton* calculateButton(Page* page, QWidget* parent, const QString& name,
                             const QString& action, const QString& hint);
// "清除": empties `edits`, puts the focus in the first of them and, when
// `clearView`, asks the window to clear the result view.
QPushButton* clearButton(Page* page, QWidget* parent, const QString& name,
                         QList<QLineEdit*> edits, bool clearView = true);

// A caption in a form's grid, centred in its cell (or cells).
void addCaption(QGridLayout* grid, const QString& text, int row, int column, int columnSpan = 1);

// Enter or Down moves to the next input and Up to the previous one; Enter
// in the last input runs `enterInLast`. An output edit after the inputs
// answers Up only, back to the last input.
class EditMoves : public QObject {
public:
    EditMoves(QObject* parent, QList<QLineEdit*> inputs, std::function<void()> enterInLast,
              QLineEdit* output = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool moveFrom(int index, int key);

    QList<QLineEdit*> inputs_;
    std::function<void()> enterInLast_;
    QLineEdit* output_;
};

}  // namespace velmora::kf
