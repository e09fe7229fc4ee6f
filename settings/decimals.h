#pragma once

namespace velmora {

// Decimal places of the three kinds of printed numbers (0 to 10).
struct Decimals {
    int test_dec = 4;  // test statistics and effect measures
    int p_dec = 4;     // P values
    int proc_dec = 2;  // descriptive and intermediate values
};

}  // namespace velmora
