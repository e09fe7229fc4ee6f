#pragma once
// A read-only number edit with an up/down pair beside it: the table pages'
// row, column and category counts. The edit holds the number the engine
// reads; the pair steps it within its bounds.
#include <QWidget>

class QLineEdit;

namespace velmora::kf {

class UpDownEdit : public QWidget {
    Q_OBJECT
public:
    // The widget is named `upDownName`, its edit `editName`.
    UpDownEdit(QWidget* parent, const QString& editName, const QString& upDownName, int initial,
               int minimum, int maximum = 100);

    QLineEdit* edit() const { return edit_; }
    int value() const;
    void setValue(int value);
    // Steps the number by one within the bounds, then signals clicked().
    void step(int by);

signals:
    // The up or down arrow (button or key) was used.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    int minimum_;
    int maximum_;
};

}  // namespace velmora::kf
