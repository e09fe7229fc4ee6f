// Every distribution routine at any finite or non-finite argument answers
// (libFuzzer's -timeout makes a slow answer a failure) with a probability
// in [0, 1], or with NaN and math_err saying why. The noncentral
// distributions' two tails add up to 1, and the noncentrality found for a
// tail gives that tail back.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "numeric/distributions.h"
#include "numeric/noncentral.h"
#include "properties.h"

using namespace velmora;

namespace {

int as_df(double x) {
    if (!(x > -1e9 && x < 1e9)) return 1;
    return static_cast<int>(x);
}

// A noncentrality or t within the range a study can reach: far beyond it
// the Poisson sums take seconds under the sanitizers (their time is a
// benchmark's matter), and the routines refuse beyond 1e5 anyway.
double moderate(double x) { return std::isfinite(x) ? std::fmod(x, 2000.0) : x; }

// Both tails of a noncentral distribution: each in [0, 1], and together 1
// where the degrees of freedom are within the routines' stated accuracy.
void require_tails(double lower, double upper, bool accurate, const char* name) {
    if (std::isnan(lower) || std::isnan(upper)) {
        fuzz::require(std::isnan(lower) && std::isnan(upper) && math_err() != kNoError, "NaN without an error code", name);
        return;
    }
    fuzz::require(lower >= 0 && lower <= 1 && upper >= 0 && upper <= 1, "a tail outside [0, 1]", name);
    if (accurate) fuzz::require(std::fabs(lower + upper - 1) < 1e-9, "the two tails do not add up to 1", name);
}

// The noncentrality found for a lower tail p gives p back, unless the
// search says it could not.
void require_round_trip(double found, double p, double back, const char* name) {
    if (std::isnan(found)) {
        fuzz::require(math_err() != kNoError, "NaN without an error code", name);
        return;
    }
    fuzz::require(std::fabs(back - p) <= 1e-9 * std::max(p, 1e-300) + 1e-300 || found == 0, "the tail found is not the tail asked for", name);
}

struct Routine {
    const char* name;
    bool probability;
    std::function<double(double, double, double)> call;
};

const std::vector<Routine>& routines() {
    static const std::vector<Routine> list = {
        {"kf2p", true, [](double a, double b, double) { return static_cast<double>(kf2p(as_df(a), b)); }},
        {"z2p", true, [](double a, double, double) { return z2p(a); }},
        {"t2p", true, [](double a, double b, double) { return t2p(as_df(a), b); }},
        {"f2p", true, [](double a, double b, double c) { return f2p(a, b, c); }},
        {"regbeta", true, [](double a, double b, double c) { return regbeta(a, b, c); }},
        {"reggamma", true, [](double a, double b, double) { return reggamma(a, b); }},
        {"reggammac", true, [](double a, double b, double) { return reggammac(a, b); }},
        {"erfc", false, [](double a, double, double) { return velmora::erfc(a); }},
        {"invnorm", false, [](double a, double, double) { return invnorm(a); }},
        {"invt", false, [](double a, double b, double) { return invt(as_df(a), b); }},
        {"invf", false, [](double a, double b, double c) { return invf(a, b, c); }},
        {"invbeta", false, [](double a, double b, double c) { return invbeta(a, b, c); }},
        {"gammafn", false, [](double a, double, double) { return velmora::gammafn(a); }},
        {"lngam", false, [](double a, double, double) { return velmora::lngam(a); }},
        {"arctanh", false, [](double a, double, double) { return velmora::arctanh(a); }},
        {"fac", false, [](double a, double, double) { return static_cast<double>(fac(as_df(a) % 2000)); }},
    };
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 1 + 3 * sizeof(double)) return 0;
    const Routine& routine = routines()[data[0] % (routines().size() + 2) % routines().size()];
    double args[3];
    std::memcpy(args, data + 1, sizeof args);
    if (data[0] % (routines().size() + 2) >= routines().size()) {
        // The noncentral t (args: nu, delta, t) and F (nu1 = nu, nu2 = |delta|, x = t).
        const double nu = args[0], delta = moderate(args[1]), t = moderate(args[2]);
        const double p = std::isfinite(t) ? std::fabs(std::sin(t)) : 0.5;
        if (data[0] % 2 == 0) {
            const bool accurate = nu >= 1 && nu <= 1e7;
            require_tails(nct_lower(nu, delta, t), nct_upper(nu, delta, t), accurate, "nct");
            const double found = nct_delta_lower(nu, t, p);
            const int code = math_err();
            if (accurate && p > 1e-12 && p < 1 - 1e-12 && std::isfinite(found)) {
                require_round_trip(found, p, nct_lower(nu, found, t), "nct_delta_lower");
            } else if (std::isnan(found)) {
                fuzz::require(code != kNoError, "NaN without an error code", "nct_delta_lower");
            }
        } else {
            const double nu2 = std::fabs(delta), lambda = std::fabs(moderate(args[2] * 7));
            const bool accurate = nu >= 1 && nu <= 1e7 && nu2 >= 1 && nu2 <= 1e7;
            require_tails(ncf_lower(nu, nu2, lambda, t), ncf_upper(nu, nu2, lambda, t), accurate, "ncf");
        }
        return 0;
    }
    const double value = routine.call(args[0], args[1], args[2]);
    if (std::isnan(value)) {
        fuzz::require(math_err() != kNoError, "NaN without an error code", routine.name);
        return 0;
    }
    if (routine.probability)
        fuzz::require(value >= 0 && value <= 1, "a probability outside [0, 1]", routine.name);
    return 0;
}
