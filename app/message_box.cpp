#include "app/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace velmora {

namespace {

MessageSink& sink() {
    static MessageSink current;
    return current;
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    if (sink()) {
        sink()(parent, text);
        return;
    }
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

MessageSink setMessageSink(MessageSink next) {
    MessageSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace velmora
