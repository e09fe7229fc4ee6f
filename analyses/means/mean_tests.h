#pragma once
// The calculate actions of the t-test and z-test pages.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

// t tests: two independent samples and one sample from summary values, the
// raw-data button (independent, paired or one sample by tjy_sub 2, 3, 5),
// and the t-to-P calculator.
Outcome t_two_samples_summary(const ActionInput& input);
Outcome t_one_sample_summary(const ActionInput& input);
Outcome t_test_raw_data(const ActionInput& input);
Outcome t_p_value(const ActionInput& input);

// z tests: the same shapes; the raw-data button serves zjy_sub 2 and 4.
Outcome z_two_samples_summary(const ActionInput& input);
Outcome z_one_sample_summary(const ActionInput& input);
Outcome z_test_raw_data(const ActionInput& input);
Outcome z_p_value(const ActionInput& input);

// The examples of the t-test and z-test pages.
std::vector<Example> means_examples();

namespace means {

// The raw-data procedures behind t_test_raw_data and z_test_raw_data.
Outcome independent_t_raw(const ActionInput& input);
Outcome paired_t_raw(const ActionInput& input);
Outcome one_sample_t_raw(const ActionInput& input);
Outcome independent_z_raw(const ActionInput& input);
Outcome one_sample_z_raw(const ActionInput& input);

}  // namespace means

}  // namespace velmora
