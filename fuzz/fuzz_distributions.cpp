// Every distribution routine at any finite or non-finite argument answers
// (libFuzzer's -timeout makes a slow answer a failure) with a probability
// in [0, 1], or with NaN and math_err saying why.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "numeric/distributions.h"
#include "properties.h"

using namespace velmora;

namespace {

int as_df(double x) {
    if (!(x > -1e9 && x < 1e9)) return 1;
    return static_cast<int>(x);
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
    const Routine& routine = routines()[data[0] % routines().size()];
    double args[3];
    std::memcpy(args, data + 1, sizeof args);
    const double value = routine.call(args[0], args[1], args[2]);
    if (std::isnan(value)) {
        fuzz::require(math_err() != kNoError, "NaN without an error code", routine.name);
        return 0;
    }
    if (routine.probability)
        fuzz::require(value >= 0 && value <= 1, "a probability outside [0, 1]", routine.name);
    return 0;
}
