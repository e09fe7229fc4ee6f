#pragma once
// A main window over its own kf.ini in a temporary folder, with message
// boxes collected instead of shown.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/message_box.h"
#include "settings/settings.h"

namespace velmora::test {

class Messages {
public:
    Messages() {
        previous_ = setMessageSink([this](QWidget*, const QString& text) { texts << text; });
    }
    ~Messages() { setMessageSink(previous_); }
    QStringList texts;

private:
    MessageSink previous_;
};

// The kf.ini a fresh installation gets, so that a window starts without
// the box that says the file is missing.
inline void writeDefaultIni(const QTemporaryDir& dir) {
    if (QFile::exists(dir.filePath("kf.ini"))) return;
    QVERIFY(default_settings_file().save(settings_path(QFile::encodeName(dir.path()).toStdString())));
}

// Writes kf.ini with these lines under [Options]; no lines: no file.
inline void writeIni(const QTemporaryDir& dir, const QStringList& lines) {
    if (lines.isEmpty()) return;
    QFile file(dir.filePath("kf.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("[Options]\r\n" + lines.join("\r\n") + "\r\n").toUtf8());
}

inline QString readIni(const QTemporaryDir& dir) {
    QFile file(dir.filePath("kf.ini"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The window as a user meets it: shown, so that the start-up group opens,
// and whole, as it is once its first frame is up. Without a kf.ini in the
// folder it gets the fresh installation's.
inline std::unique_ptr<TForm1> openWindow(const QTemporaryDir& dir) {
    writeDefaultIni(dir);
    auto window = std::make_unique<TForm1>(dir.path());
    window->show();
    QTest::qVerify(QTest::qWaitFor([&] { return window->isComplete(); }), "window->isComplete()",
                   "the window is whole after its first frame", __FILE__, __LINE__);
    return window;
}

template <class T>
T* child(const QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(name);
    if (!found) qWarning("no child named %s", name);
    return found;
}

}  // namespace velmora::test
