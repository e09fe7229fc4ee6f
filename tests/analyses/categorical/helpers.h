/*
 * Builds action inputs and inspects rendered report HTML for the chi-square tests: input_with
 * packs field texts and decimal settings into an ActionInput, title and two_cells produce the
 * exact table rows reports emit, and in_order, has and no_failed_number search a document for such
 * rows.
 */
#pragma once
// Small helpers shared by the chi-square family's tests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analyses/action.h"

namespace velmora::test {

inline ActionInput input_with(std::map<std::string, std::string> texts, Decimals dec = {}) {
    ActionInput input;
    input.texts = std::move(texts);
    input.dec = dec;
    return input;
}

// The pieces appear in the document in this order.
inline ::testing::AssertionResult in_order(const std::string& document,
                                           const std::vector<std::string>& pieces) {
    // Each search resumes past the end of the previous match, so pieces must occur in sequence
    // without overlap: in "abc", the pieces "ab" then "bc" fail because the second search starts
    // at offset 2.
    std::size_t from = 0;
    for (const auto& piece : pieces) {
        const std::size_t at = document.find(piece, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "missing after offset " << from << ": " << piece;
        from = at + piece.size();
    }
    return ::testing::AssertionSuccess();
}

inline bool has(const std::string& document, const std::string& piece) {
    return document.find(piece) != std::string::npos;
}

// Reports never print a failed computation.
inline ::testing::AssertionResult no_failed_number(const std::string& document) {
    // This is a plain substring search, so these letters inside any longer word also fail the
    // check.
    for (const char* word : {"nan", "NaN", "inf", "Inf"})
        if (has(document, word)) return ::testing::AssertionFailure() << "report prints " << word;
    return ::testing::AssertionSuccess();
}

inline std::string two_cells(const std::string& label, const std::string& value) {
    return "<tr><td>" + label + "</td><td>" + value + "</td></tr>";
}

inline std::string title(const std::string& text) {
    return "<tr><td colspan=\"2\">" + text + "</td></tr>";
}

}  // namespace velmora::test
