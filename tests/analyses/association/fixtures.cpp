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

}  // namespace velmora::test
