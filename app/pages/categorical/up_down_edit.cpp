#include "app/pages/categorical/up_down_edit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::kf {

namespace {

QToolButton* arrow(QWidget* parent, Qt::ArrowType type, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setFixedSize(18, 11);
    button->setAutoRepeat(true);
    return button;
}

}  // namespace

UpDownEdit::UpDownEdit(QWidget* parent, const QString& editName, const QString& upDownName, int initial,
                       int minimum, int maximum)
    : QWidget(parent), edit_(new QLineEdit(this)), minimum_(minimum), maximum_(maximum) {
    setObjectName(upDownName);
    edit_->setObjectName(editName);
    edit_->setReadOnly(true);
    edit_->setAlignment(Qt::AlignRight);
    edit_->setFixedWidth(48);
    edit_->installEventFilter(this);
    setValue(initial);

    QToolButton* up = arrow(this, Qt::UpArrow, upDownName + "Up");
    QToolButton* down = arrow(this, Qt::DownArrow, upDownName + "Down");
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(edit_);
    row->addLayout(arrows);
}

int UpDownEdit::value() const { return edit_->text().toInt(); }

void UpDownEdit::setValue(int value) { edit_->setText(QString::number(value)); }

void UpDownEdit::step(int by) {
    setValue(std::clamp(value() + by, minimum_, maximum_));
    emit clicked();
}

bool UpDownEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora::kf
