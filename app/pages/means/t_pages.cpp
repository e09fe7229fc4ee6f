#include <QLabel>
#include <QVBoxLayout>

#include "app/pages/page.h"

namespace velmora {

namespace {

// Until the t and z pages are laid out: an empty page with a caption.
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

Page* createTjyPage(int index, QWidget* parent) {
    return new PendingPage(QString("tjyNotebook1 %1").arg(index), parent);
}
Page* createZjyPage(QWidget* parent) { return new PendingPage("zjyPage3", parent); }
Page* createTjyGridTitlePage(QWidget* parent) { return new PendingPage("gridtitle 3", parent); }
Page* createZjyGridTitlePage(QWidget* parent) { return new PendingPage("gridtitle 4", parent); }

}  // namespace velmora
