#include "cli/plot.h"

#include <QGuiApplication>
#include <memory>

#include "cli/cli_error.h"
#include "render/chart_files.h"

namespace velmora::cli {

namespace {

// Painting text needs a GUI application; a command line has no screen, so
// it paints offscreen. In a process that already runs one (the tests), that
// one serves.
std::unique_ptr<QGuiApplication> offscreen_application() {
    if (QGuiApplication::instance()) return nullptr;
    static int argc = 3;
    static char name[] = "velmora-cli", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

void write_plot(const report::Figure& figure, const std::string& file, const std::string& font_family) {
    const auto application = offscreen_application();
    QString error;
    if (!render::save_figure(figure, QString::fromStdString(file), QString::fromStdString(font_family), &error))
        throw CliError(error.toStdString());
}

}  // namespace velmora::cli
