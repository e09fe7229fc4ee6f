#include "cli/plot.h"

#include <QGuiApplication>
#include <memory>

#include "cli/cli_error.h"
#include "render/chart_files.h"

namespace velmora::cli {

namespace {

// Painting text needs a GUI application; a command line has no screen, so
// it paints offscreen. The application parses its arguments out of argv,
// so each one gets its own.
class OffscreenApplication {
public:
    OffscreenApplication() : application_(argc_, argv_) {}

private:
    char name_[12] = "velmora-cli", option_[10] = "-platform", platform_[10] = "offscreen";
    int argc_ = 3;
    char* argv_[4] = {name_, option_, platform_, nullptr};
    QGuiApplication application_;
};

}  // namespace

void write_plot(const report::Figure& figure, const std::string& file, const std::string& font_family) {
    // In a process that already runs an application (the tests), that one serves.
    const auto application = QGuiApplication::instance() ? nullptr : std::make_unique<OffscreenApplication>();
    QString error;
    if (!render::save_figure(figure, QString::fromStdString(file), QString::fromStdString(font_family), &error))
        throw CliError(error.toStdString());
}

}  // namespace velmora::cli
