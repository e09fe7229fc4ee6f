#pragma once
// AboutDialog, the about box: product, contact address with a copy button, and
// the web site.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace velmora {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static constexpr const char* kSite = "https://velmora.example";

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* title_;
    QLineEdit* contact_;
    QLabel* site_;
};

}  // namespace velmora
