/*
 * Builds the pieces of a fixed form: fixed-width number edits and grey read-only ones, the 计算 and
 * 清除 buttons, grid captions, and key moves between the inputs. Both buttons speak through the Page
 * they are given, as calculateRequested with the button's action or as clearRequested, so whoever
 * listens to the page decides what runs. EditMoves installs itself as an event filter on the
 * inputs and the optional output edit and turns Up, Down and Enter into focus moves or the
 * enterInLast call, letting every other key through.
 */
#include "app/pages/categorical/form.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::kf {

QLineEdit* inputEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(110);
    return edit;
}

QLineEdit* resultEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = inputEdit(parent, name);
    edit->setReadOnly(true);
    edit->setStyleSheet("QLineEdit { background: #F0F0F0; }");
    return edit;
}

QPushButton* calculateButton(Page* page, QWidget* parent, const QString& name,
                             const QString& action, const QString& hint) {
    auto* button = new QPushButton("计算", parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // The action is also kept on the button as a property, where code that holds only the widget
    // can read it.
    button->setProperty(kActionProperty, action);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, action] { emit page->calculateRequested(action); });
    return button;
}

QPushButton* clearButton(Page* page, QWidget* parent, const QString& name,
                         QList<QLineEdit*> edits, bool clearView) {
    auto* button = new QPushButton("清除", parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, page, [page, edits, clearView] {
        for (QLineEdit* edit : edits) edit->clear();
        edits.front()->setFocus();
        if (clearView) emit page->clearRequested();
    });
    return button;
}

void addCaption(QGridLayout* grid, const QString& text, int row, int column, int columnSpan) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, row, column, 1, columnSpan);
}

EditMoves::EditMoves(QObject* parent, QList<QLineEdit*> inputs, std::function<void()> enterInLast,
                     QLineEdit* output)
    : QObject(parent), inputs_(std::move(inputs)), enterInLast_(std::move(enterInLast)), output_(output) {
    for (QLineEdit* edit : inputs_) edit->installEventFilter(this);
    if (output_) output_->installEventFilter(this);
}

bool EditMoves::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are examined; every other event goes on to the edit.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The output edit answers Up alone: it sends the focus back to the last input and eats the
    // key, while other keys reach the output as usual.
    if (watched == output_) {
        if (key != Qt::Key_Up) return false;
        inputs_.back()->setFocus();
        return true;
    }
    // An object that is not one of the inputs gives -1 and is left alone.
    const int index = inputs_.indexOf(static_cast<QLineEdit*>(watched));
    return index >= 0 && moveFrom(index, key);
}

// Returns true when the key was used. Up is always eaten, even in the first input, where the focus
// stays put; Down in the last input is passed on. With three inputs, Enter at index 1 moves to
// index 2, and Enter at index 2 runs enterInLast_.
bool EditMoves::moveFrom(int index, int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool last = index + 1 == inputs_.size();
    if (key == Qt::Key_Up) {
        if (index > 0) inputs_[index - 1]->setFocus();
        return true;
    }
    if (enter && last) {
        enterInLast_();
        return true;
    }
    if ((enter || key == Qt::Key_Down) && !last) {
        inputs_[index + 1]->setFocus();
        return true;
    }
    return false;
}

}  // namespace velmora::kf
