// The worked examples of the README's "Command line" section print what the
// README says they print; a change of a report shows up here as a README to
// update.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "temp_dir.h"

namespace velmora::cli {
namespace {

struct CodeBlock {
    std::vector<std::string> lines;
};

// Collects the fenced blocks under "## Command line". Each "## " heading decides afresh whether
// the section is open, and each ``` line flips in_block and opens a new block; fence lines
// themselves are not stored. Without a README no blocks come back, which the size check in the
// test catches.
std::vector<CodeBlock> command_line_section_blocks() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/README.md");
    std::vector<CodeBlock> blocks;
    std::string line;
    bool in_section = false, in_block = false;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) in_section = line == "## Command line";
        if (!in_section) continue;
        if (line.starts_with("```")) {
            in_block = !in_block;
            if (in_block) blocks.emplace_back();
            continue;
        }
        if (in_block) blocks.back().lines.push_back(line);
    }
    return blocks;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

std::string without_cr(std::string text) {
    std::erase(text, '\r');
    return text;
}

struct Example {
    std::vector<std::string> args;
    std::string expected;
    std::string data_file;  // the block before the command, for "file.csv"
};

std::vector<Example> readme_examples() {
    const auto blocks = command_line_section_blocks();
    std::vector<Example> examples;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const auto& lines = blocks[b].lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Only lines starting "$ velmora-cli " are commands. Their first two words are
            // dropped, and because the line is split on whitespace, no argument can contain a
            // space.
            if (!lines[i].starts_with("$ velmora-cli ")) continue;
            Example example;
            const auto all = words(lines[i]);
            example.args.assign(all.begin() + 2, all.end());
            // The expected output runs to the next "$ " line or to the end of the block.
            std::size_t end = i + 1;
            while (end < lines.size() && !lines[end].starts_with("$ ")) ++end;
            example.expected = join_lines({lines.begin() + i + 1, lines.begin() + end});
            // The whole previous block becomes the data for "file.csv"; it is written only when a
            // command names that file.
            if (b > 0) example.data_file = join_lines(blocks[b - 1].lines);
            examples.push_back(example);
        }
    }
    return examples;
}

TEST(Readme, WorkedExamplesPrintWhatTheReadmeShows) {
    const auto examples = readme_examples();
    ASSERT_GE(examples.size(), 3u) << "the README's Command line section lost its examples";
    const TempDir dir;
    const auto data_file = dir.path() / "file.csv";
    // Each example is copied so file.csv can be swapped for the real path, while call keeps the
    // words as the README shows them.
    for (auto example : examples) {
        std::string call;
        for (auto& arg : example.args) {
            call += arg + " ";
            if (arg == "file.csv") {
                dir.write("file.csv", example.data_file);
                arg = data_file.string();
            }
        }
        std::ostringstream out, err;
        const int status = run(example.args, out, err, dir.path());
        EXPECT_EQ(status, 0) << call << err.str();
        // CR is dropped so output with CR LF line endings still matches the README text.
        EXPECT_EQ(without_cr(out.str()), example.expected)
            << "README.md, section Command line: the output of `velmora-cli " << call
            << "` changed; update the README";
    }
}

}  // namespace
}  // namespace velmora::cli
