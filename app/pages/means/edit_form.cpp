/*
 * Builds the pieces the t and z input forms share. It makes right-aligned number edits, and
 * calculate and clear buttons that act only by emitting the page's calculateRequested and
 * clearRequested signals. KeyMoves is an event filter put on every input edit and on the optional
 * output edit, and it turns Up, Down and Enter into focus moves. Enter or Down in the last input
 * emits calculateRequested too, so the keys and the calculate button ask for a run through the
 * same signal.
 */
#include "app/pages/means/edit_form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

QLineEdit* numberEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QPushButton* panelCalculateButton(Page* page, QWidget* parent, const QString& name,
                                  const QString& action, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Stores the action on the button, so code that holds only the widget can read back which
    // action it runs.
    button->setProperty(kActionProperty, action);
    // Keeps Return typed in a focused edit from clicking this button; KeyMoves handles that key
    // instead.
    button->setAutoDefault(false);
    // With the page as the context, the connection is dropped when the page is destroyed.
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, action] { emit page->calculateRequested(action); });
    return button;
}

QPushButton* panelClearButton(Page* page, QWidget* parent, const QString& name, QList<QLineEdit*> edits) {
    auto* button = new QPushButton("清除", parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // `edits` must not be empty, since the focus goes to its first edit.
    QObject::connect(button, &QPushButton::clicked, page, [page, edits] {
        for (QLineEdit* edit : edits) edit->clear();
        edits.front()->setFocus();
        emit page->clearRequested();
    });
    return button;
}

// The page is the parent, so the filter lives exactly as long as the page.
KeyMoves::KeyMoves(Page* page, QList<QLineEdit*> inputs, QString action, QLineEdit* output)
    : QObject(page), page_(page), inputs_(std::move(inputs)), action_(std::move(action)), output_(output) {
    for (QLineEdit* edit : inputs_) edit->installEventFilter(this);
    if (output_) output_->installEventFilter(this);
}

// Returning true swallows the key; false lets the edit handle it as usual.
bool KeyMoves::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == output_) return moveFromOutput(key);
    // A watched object that is not one of the inputs gives -1 and passes through.
    const int index = inputs_.indexOf(static_cast<QLineEdit*>(watched));
    return index >= 0 && moveFromInput(index, key);
}

// Three inputs, no output: Down at index 1 focuses index 2; Down at index 2 does nothing but is
// still swallowed; Enter at index 2 emits. With an output, Down or Enter at index 2 both focus the
// output and emit.
bool KeyMoves::moveFromInput(int index, int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Up) {
        if (index > 0) inputs_[index - 1]->setFocus();
        return true;
    }
    // Any other key goes on to the edit, so typing works.
    if (!enter && key != Qt::Key_Down) return false;
    if (index + 1 < inputs_.size()) {
        inputs_[index + 1]->setFocus();
        return true;
    }
    if (output_) {
        output_->setFocus();
        emit page_->calculateRequested(action_);
    } else if (enter) {
        emit page_->calculateRequested(action_);
    }
    return true;
}

// Down and Enter are swallowed here, so they do nothing in the output.
bool KeyMoves::moveFromOutput(int key) {
    if (key == Qt::Key_Up) inputs_.back()->setFocus();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace velmora
