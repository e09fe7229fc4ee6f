#include "app/pages/categorical/up_down_edit.h"

#include <QLineEdit>

namespace velmora::chi_square {

UpDownEdit::UpDownEdit(QWidget* parent, const QString& name, int initial, int minimum, int maximum)
    : QSpinBox(parent) {
    setObjectName(name);
    setRange(minimum, maximum);
    setValue(initial);
    setAlignment(Qt::AlignRight);
    setFixedWidth(64);
    // Read-only as an edit, not as a spinner: the arrows still step it.
    findChild<QLineEdit*>()->setReadOnly(true);
}

void UpDownEdit::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    emit clicked();
}

}  // namespace velmora::chi_square
