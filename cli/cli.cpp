/*
 * Turns one command line into output and an exit status. dispatch looks at the first argument
 * alone: no argument, --version, list, help, dist, and otherwise an action run. run_action parses
 * the request, finds the action, reads the settings, builds a Page from both, runs the action and
 * shows its outcome, then writes a PDF and a chart when they were asked for. run catches CliError
 * and any other std::exception, so each failure ends as one line on `err` with status 2.
 */
#include "cli/cli.h"

#include "analyses/registry.h"
#include "cli/args.h"
#include "cli/catalogue.h"
#include "cli/cli_error.h"
#include "cli/dist.h"
#include "cli/report_pdf.h"
#include "cli/plot.h"
#include "cli/run_action.h"
#include "settings/settings.h"

namespace velmora::cli {

namespace {

constexpr int kOk = 0;
// Status 2 covers usage printed for an empty command line, every caught error, and a chart that
// was asked for but not drawn.
constexpr int kShown = 2;

const char kUsage[] =
    "usage: velmora-cli ACTION [CONTROL=TEXT ...] [--grid FILE [--sheet NAME]] [--select 1,2,...] [--sub N]\n"
    "                   [--test-dec N] [--p-dec N] [--proc-dec N] [--seed N] [--text]\n"
    "                   [--pdf FILE] [--plot FILE.png|FILE.svg]\n"
    "       velmora-cli list\n"
    "       velmora-cli help ACTION\n"
    "       velmora-cli dist NAME ARGS...\n"
    "       velmora-cli --version\n";

// The settings the window would start with: kf.ini beside the program when
// there is one (never created here), else the defaults. A name that holds
// no settings file is said once on `err`.
Settings program_settings(const std::filesystem::path& program_dir, std::ostream& err) {
    std::string refusal;
    const auto ini = IniFile::load(settings_path(program_dir), &refusal);
    // The refusal is printed, but the run continues.
    if (!refusal.empty()) err << refusal << "\n";
    // Default-constructed Settings are used when no file was loaded.
    return ini ? read_settings(*ini) : Settings{};
}

const ActionInfo& known_action(const std::string& name) {
    if (const ActionInfo* action = find_action(name)) return *action;
    throw CliError("unknown action \"" + name + "\"; run `velmora-cli list` for the list");
}

int run_help(const std::vector<std::string>& args, std::ostream& out) {
    // `help` alone prints the usage and returns 0, while an empty command line returns 2.
    if (args.size() < 2) {
        out << kUsage;
        return kOk;
    }
    out << help_text(known_action(args[1]));
    return kOk;
}

int run_dist(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() < 2) {
        out << "velmora-cli dist NAME ARGS...\n" << dist_usage();
        return kOk;
    }
    out << dist_value({args.begin() + 1, args.end()}) << "\n";
    return kOk;
}

int run_action(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::filesystem::path& program_dir) {
    // Options are checked before the action name, and settings are read only once both pass, so a
    // bad command line prints no settings message.
    const Request request = parse_request(args);
    const ActionInfo& action = known_action(request.action);
    const Settings settings = program_settings(program_dir, err);
    const Page page(action, request, decimals_for(request, settings.dec), settings.report_style());
    const Outcome outcome = action.run(page.input());
    // request.text selects the copy text instead of the report document.
    const Shown shown = show(outcome, request.text);
    for (const auto& message : shown.messages) err << message << "\n";
    out << shown.out;
    // The PDF is written whatever status the shown outcome carries.
    if (request.pdf_file) write_report_pdf(outcome, *request.pdf_file, action.name);
    if (!request.plot_file) return shown.status;
    // The report has already been printed at this point, yet the missing chart still makes the
    // status 2.
    if (outcome.figure.empty()) {
        err << "velmora-cli: " << action.name << " drew no chart; " << *request.plot_file << " not written\n";
        return kShown;
    }
    write_plot(outcome.figure, *request.plot_file, settings.report_style().font_name);
    return shown.status;
}

int dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::filesystem::path& program_dir) {
    if (args.empty()) {
        err << kUsage;
        return kShown;
    }
    const std::string& command = args[0];
    if (command == "--version") {
        out << "velmora-cli " << VELMORA_VERSION << "\n";
        return kOk;
    }
    if (command == "list") {
        out << list_text();
        return kOk;
    }
    if (command == "help" || command == "--help" || command == "-h") return run_help(args, out);
    if (command == "dist") return run_dist(args, out);
    // Any other first word is taken as an action name. `--version` matters only as the first word;
    // later it is passed to parse_request.
    return run_action(args, out, err, program_dir);
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const std::filesystem::path& program_dir) {
    try {
        return dispatch(args, out, err, program_dir);
    } catch (const CliError& error) {
        err << "velmora-cli: " << error.what() << "\n";
        return kShown;
    } catch (const std::exception& error) {
        // A fault of the program, not of the input; still one line, no crash.
        err << "velmora-cli: internal error: " << error.what() << "\n";
        return kShown;
    }
}

}  // namespace velmora::cli
