#include "cli/report_pdf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include "cli/cli_error.h"
#include "qtreport/report_pages.h"
#include "settings/settings_file.h"

namespace velmora::cli {

namespace {

// Qt's text engine needs a QGuiApplication for its fonts. The command line
// makes one on the offscreen platform, so no display is needed, and keeps
// it to the end of the process: Qt allows one per process. Qt's own
// diagnostics stay off standard error, which carries the program's messages.
void require_gui_application() {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 3;
    static char program[] = "velmora-cli", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {program, option, platform, nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace

void write_report_pdf(const Outcome& outcome, const std::filesystem::path& file,
                      const std::string& action) {
    if (outcome.view != Outcome::View::Show)
        throw CliError(action + " showed no report; " + file.string() + " was not written");
    require_gui_application();
    const QByteArray pdf = qtreport::reportPdf(QString::fromStdString(outcome.document));
    if (!replace_file(file, pdf.toStdString()))
        throw CliError("cannot write " + file.string());
}

}  // namespace velmora::cli
