#pragma once
// The agreement page for the engine tests: SGrid3 filled from columns that
// carry their name first, the two lists chosen by caption, and agreement_analysis run
// on it.
#include <string>
#include <vector>

#include "tests/analyses/common/fixtures.h"

namespace velmora::test {

struct AgreementPage : PageState {
    // Each column its name (row 1), then its cells; every column is ticked.
    AgreementPage(int sub, const std::vector<Column>& named_columns);

    // The lists shown at the item of this caption.
    AgreementPage& kind(const std::string& item);   // yzxComboBox1
    AgreementPage& model(const std::string& item);  // yzxComboBox2
    Outcome run() const;
};

// The index the window hands over for the item a list shows.
std::string index_of(const std::string& list, const std::string& item);
// The example of the Kappa kind of this caption.
const Example& kappa_example(const std::string& kind);
// An example's grid as columns that carry their name first.
std::vector<Column> named_columns(const Example& example);
// The columns of a table given by rows, each column named C1, C2, ...
std::vector<Column> columns_of(const std::vector<std::vector<std::string>>& rows);

}  // namespace velmora::test
