#pragma once
// velmora-cli as a function of its arguments, so the whole command line is
// testable without starting a process.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::cli {

// Runs one command line (the arguments after the program name) and returns
// the exit status: 0 a report, value or listing was printed; 2 a message or
// an error was shown on `err`; 1 the action ended without either.
// `program_dir` is where kf.ini is looked for.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const std::filesystem::path& program_dir);

}  // namespace velmora::cli
