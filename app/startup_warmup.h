#pragma once
// Work the first frame waits for, done on threads while the main thread is
// busy or waiting elsewhere:
// - before the QApplication exists, while it connects to the display (which
//   mostly waits): fontconfig's configuration and font cache (read at the
//   first font lookup; about a tenth of the start), the image and icon
//   plugins (loaded by the first icon a tool bar or tab bar makes) and the
//   analyses' examples (looked up by the first page's example buttons);
// - once it exists, while the window's widgets are made: the connection to
//   the session bus, which the first button caption waits for (Qt asks the
//   accessibility bus whether anyone listens; without a session bus, Qt first
//   tries to start one).
#include <thread>

namespace velmora {

class StartupWarmup {
public:
    // Made before the QApplication; plugins are looked for under Qt's
    // plugin folder.
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Called once the QApplication exists and before the first widget is
    // made: waits for the first part, so that fontconfig is not set up twice
    // at once, and starts the second, which is waited for when the
    // application quits.
    void applicationMade();

private:
    void finish();

    std::thread early_;
    std::thread bus_;
};

}  // namespace velmora
