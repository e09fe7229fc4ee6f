#include <QLabel>
#include <QVBoxLayout>

#include "app/pages/page.h"

namespace velmora {

namespace {

// Until the chi-square pages are laid out: an empty page with a caption.
class PendingPage : public Page {
public:
    explicit PendingPage(const QString& caption, QWidget* parent) : Page(parent) {
        auto* layout = new QVBoxLayout(this);
        label_ = new QLabel(caption, this);
        layout->addWidget(label_);
    }
    QWidget* firstInput() const override { return label_; }

private:
    QLabel* label_;
};

}  // namespace

Page* createKfPage(int index, QWidget* parent) {
    return new PendingPage(QString("kfNotebook1 %1").arg(index), parent);
}

}  // namespace velmora
