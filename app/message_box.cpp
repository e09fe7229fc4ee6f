/*
 * Routes each message to the installed sink when one is set, else to a modal QMessageBox of the
 * given kind captioned with the application name.
 */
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

void showMessage(QWidget* parent, const QString& text, MessageKind kind) {
    // A set sink takes every kind alike, and the kind is not passed on to it.
    if (sink()) {
        sink()(parent, text);
        return;
    }
    const QString title = QApplication::applicationName();
    switch (kind) {
    case MessageKind::Warning: QMessageBox::warning(parent, title, text); break;
    case MessageKind::Critical: QMessageBox::critical(parent, title, text); break;
    case MessageKind::Information: QMessageBox::information(parent, title, text); break;
    }
}

MessageSink setMessageSink(MessageSink next) {
    MessageSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace velmora
