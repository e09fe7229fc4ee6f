#pragma once
// The descriptive, correlation and regression reports read by block (the
// cells of a labelled line under a title line), and the actions' ends on a
// message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/analyses/common/fixtures.h"

namespace velmora::test {

// The cells of the first line after the title line `block` whose label
// (first cell) is `label` ("" for the names row).
std::vector<std::string> cells(const Outcome& outcome, const std::string& block, const std::string& label);

// The action emptied the view and left it so, after `message` (nullptr:
// silently).
::testing::AssertionResult ended_on(const Outcome& outcome, const char* message);

}  // namespace velmora::test
