#pragma once
// A read-only number edit with its up/down arrows: the table pages' counts
// of rows, columns and categories. The number cannot be typed; clicked()
// follows the arrows (buttons or keys) only, never a value the page sets.
#include <QSpinBox>

namespace velmora::chi_square {

class UpDownEdit : public QSpinBox {
    Q_OBJECT
public:
    UpDownEdit(QWidget* parent, const QString& name, int initial, int minimum, int maximum = 100);

    void stepBy(int steps) override;

signals:
    void clicked();
};

}  // namespace velmora::chi_square
