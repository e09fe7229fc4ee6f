#include "app/pages/form_kit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

QLineEdit* numberEdit(QWidget* parent, const QString& name, int fixedWidth) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    if (fixedWidth > 0) edit->setFixedWidth(fixedWidth);
    return edit;
}

QLineEdit* resultEdit(QWidget* parent, const QString& name, int fixedWidth) {
    QLineEdit* edit = numberEdit(parent, name, fixedWidth);
    edit->setReadOnly(true);
    // Totals are read, not typed: Tab passes them by.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setStyleSheet("QLineEdit { background: #F0F0F0; }");
    return edit;
}

QPushButton* calculateButton(Page* page, QWidget* parent, const QString& name, const QString& action,
                             const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setProperty(kActionProperty, action);
    button->setAutoDefault(false);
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
    if (!enter && !up && key != Qt::Key_Down) return false;
    if (watched == output_) {
        if (up) inputs_.back()->setFocus();
        return true;
    }
    const int index = inputs_.indexOf(static_cast<QLineEdit*>(watched));
    if (index < 0) return false;
    if (up) {
        if (index > 0) inputs_[index - 1]->setFocus();
    } else if (index + 1 < inputs_.size()) {
        inputs_[index + 1]->setFocus();
    } else if (enter || downInLast_ == DownInLast::AsEnter) {
        if (output_) output_->setFocus();
        enterInLast_();
    }
    return true;
}

std::function<void()> requestAction(Page* page, const QString& action) {
    return [page, action] { emit page->calculateRequested(action); };
}

}  // namespace velmora
