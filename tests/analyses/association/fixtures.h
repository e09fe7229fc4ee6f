#pragma once
// The descriptive, correlation and regression reports read by block: the
// cells of a labelled line under a title line.
#include <string>
#include <vector>

#include "tests/analyses/common/fixtures.h"

namespace velmora::test {

// The cells of the first line after the title line `block` whose label
// (first cell) is `label` ("" for the names row).
std::vector<std::string> cells(const Outcome& outcome, const std::string& block, const std::string& label);

}  // namespace velmora::test
