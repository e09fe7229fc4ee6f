#include "app/startup_warmup.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QLibraryInfo>
#include <filesystem>
#include <system_error>

#include "analyses/registry.h"

namespace velmora {
namespace {

// Loads every plugin of the folders whose plugins Qt loads for the first
// icon. Qt opens them again by the same path later, which then costs
// nothing; the handles are kept, as Qt keeps its plugins loaded.
void loadPlugins(const std::filesystem::path& plugins) {
    for (const char* folder : {"imageformats", "iconengines"}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(plugins / folder, error))
            if (entry.path().extension() == ".so") dlopen(entry.path().c_str(), RTLD_NOW | RTLD_LOCAL);
    }
}

}  // namespace

StartupWarmup::StartupWarmup()
    : early_([plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()] {
          FcInit();
          loadPlugins(plugins);
          all_examples();
      }) {}

StartupWarmup::~StartupWarmup() { finish(); }

void StartupWarmup::applicationMade() {
    if (early_.joinable()) early_.join();
    // Qt keeps the connection (or its failure) for the process: the main
    // thread's first use then finds it made or waits for the rest.
    bus_ = std::thread([] { QDBusConnection::sessionBus(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { finish(); });
}

void StartupWarmup::finish() {
    if (early_.joinable()) early_.join();
    if (bus_.joinable()) bus_.join();
}

}  // namespace velmora
