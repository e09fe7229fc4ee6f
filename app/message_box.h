#pragma once
// Every message box of the window goes through here, so tests can read the
// messages instead of answering modal boxes.
#include <QString>
#include <functional>

class QWidget;

namespace velmora {

// What a box tells, which its icon shows: a fault in what was typed or
// chosen (every message of a calculation), a failure of the system (a file
// that cannot be written, an address that cannot be opened), or plain news
// ("复制成功").
enum class MessageKind { Warning, Critical, Information };

// Receives the parent and the text of a message box.
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

// A box of that kind captioned with the application title.
void showMessage(QWidget* parent, const QString& text, MessageKind kind = MessageKind::Warning);

// Replaces the boxes (an empty sink restores them); returns the previous sink.
MessageSink setMessageSink(MessageSink sink);

}  // namespace velmora
