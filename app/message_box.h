#pragma once
// Every message box of the window goes through here, so tests can read the
// messages instead of answering modal boxes.
#include <QString>
#include <functional>

class QWidget;

namespace velmora {

// Receives the parent and the text of an information box.
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

// An information box captioned with the application title.
void showMessage(QWidget* parent, const QString& text);

// Replaces the boxes (an empty sink restores them); returns the previous sink.
MessageSink setMessageSink(MessageSink sink);

}  // namespace velmora
