#include "fixtures.h"

namespace velmora::test {

std::vector<std::string> cells(const Outcome& outcome, const std::string& block, const std::string& label) {
    const Lines lines = lines_from(outcome, "\t" + block);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t at = line.find('\t'); at != std::string::npos; at = line.find('\t', from)) {
            parts.push_back(line.substr(from, at - from));
            from = at + 1;
        }
        parts.push_back(line.substr(from));
        if (parts.front() == label) return {parts.begin() + 1, parts.end()};
    }
    return {};
}

::testing::AssertionResult ended_on(const Outcome& outcome, const char* message) {
    const std::vector<std::string> expected = message ? std::vector<std::string>{message} : std::vector<std::string>{};
    if (!outcome.cleared_first) return ::testing::AssertionFailure() << "the view was not emptied first";
    if (outcome.view != Outcome::View::Clear) return ::testing::AssertionFailure() << "the view did not stay empty";
    if (outcome.messages != expected)
        return ::testing::AssertionFailure() << "messages: " << ::testing::PrintToString(outcome.messages);
    return ::testing::AssertionSuccess();
}

}  // namespace velmora::test
