#pragma once
// A main window over its own kf.ini in a temporary folder, with message
// boxes collected instead of shown.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "analyses/registry.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "settings/settings.h"

namespace velmora::test {

// Whether the window drew a declared input as the widget of its kind.
inline bool drawnAsKind(QWidget* widget, InputKind kind) {
    switch (kind) {
        case InputKind::Real:
        case InputKind::Integer:
        case InputKind::Count:
        case InputKind::Text: return qobject_cast<QLineEdit*>(widget) != nullptr;
        case InputKind::Check: return qobject_cast<QCheckBox*>(widget) != nullptr;
        case InputKind::Radio: return qobject_cast<QRadioButton*>(widget) != nullptr;
        case InputKind::Combo: return qobject_cast<QComboBox*>(widget) != nullptr;
        case InputKind::Spinner: return qobject_cast<QSpinBox*>(widget) != nullptr;
        case InputKind::Grid: return qobject_cast<QTableView*>(widget) != nullptr;
    }
    return false;
}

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
inline std::unique_ptr<MainWindow> openWindow(const QTemporaryDir& dir) {
    writeDefaultIni(dir);
    auto window = std::make_unique<MainWindow>(dir.path());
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
