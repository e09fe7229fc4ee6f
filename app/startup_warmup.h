#pragma once
// Work the first frame waits for that needs no Qt object: fontconfig's
// configuration and font cache (read at the first font lookup; about a
// tenth of the start) and the image and icon plugins (loaded by the first
// icon a tool bar or tab bar makes). It runs on a thread of its own while
// QApplication connects to the display, which mostly waits.
#include <string>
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

    // Waits for the thread; called before the first widget is made, so
    // that fontconfig is not set up twice at once.
    void finish();

private:
    std::thread thread_;
};

}  // namespace velmora
