#pragma once
// TablesWindow, the printed critical-value tables: the notebook jzbNotebook1 with
// the χ² (page 0), t (1), F (2, two tabs for α = 0.05 and 0.01) and rank-sum
// T tables (3, signed rank and two samples). The main window sets its size
// and page; it shows modally, on top, in the main window's font.
#include <QDialog>

class QStackedWidget;

namespace velmora {

class TablesWindow : public QDialog {
    Q_OBJECT
public:
    explicit TablesWindow(QWidget* parent = nullptr);

    void selectPage(int page);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStackedWidget* notebook_;
};

}  // namespace velmora
