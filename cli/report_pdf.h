#pragma once
// --pdf FILE: the report written as a PDF file, as the window's "保存结果"
// writes it.
#include <filesystem>
#include <string>

#include "analyses/registry.h"

namespace velmora::cli {

// Throws CliError when the outcome holds no report or the file cannot be
// written; a file already there is then left as it was.
void write_report_pdf(const Outcome& outcome, const std::filesystem::path& file,
                      const std::string& action);

}  // namespace velmora::cli
