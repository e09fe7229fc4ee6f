/*
 * Reads numeric controls strictly and builds the Outcome that ends each calculate action. The
 * readers give nothing as soon as one control fails. The Outcome builders differ in whether the
 * view is cleared, kept or shown, and in whether they carry a message, a status or a document.
 * show marks a pending example note as used, and finish appends its trailing line breaks after
 * that note before Document::finish is called.
 */
#include "analyses/common/action_kit.h"

#include <cmath>

namespace velmora {

namespace {

// A cleared stop sets both cleared_first and the Clear view; otherwise the view is Keep and the
// previous report remains.
Outcome stopped(std::string message, bool cleared) {
    Outcome out;
    out.cleared_first = cleared;
    out.messages.push_back(std::move(message));
    out.view = cleared ? Outcome::View::Clear : Outcome::View::Keep;
    return out;
}

}  // namespace

std::optional<long double> read_real(const ActionInput& input, const std::string& control) {
    const auto value = TryStrToFloat(input.text(control));
    // isfinite rejects both infinities and NaN.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::vector<long double>> read_reals(const ActionInput& input,
                                                   std::initializer_list<const char*> controls) {
    std::vector<long double> values;
    for (const char* control : controls) {
        const auto value = read_real(input, control);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<long long>> read_integers(const ActionInput& input,
                                                    std::initializer_list<const char*> controls) {
    std::vector<long long> values;
    for (const char* control : controls) {
        const auto value = read_integer<long long>(input, control);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::string> count_problem(long double count) {
    // Negativity is checked first. kLargestCount itself is accepted, because the test is strictly
    // greater.
    if (count < 0) return kNegativeCount;
    if (count > kLargestCount) return kCountTooLarge;
    return std::nullopt;
}

std::optional<std::string> count_problem(std::span<const long double> counts) {
    for (const long double count : counts)
        if (auto problem = count_problem(count)) return problem;
    return std::nullopt;
}

Outcome stop(std::string message) { return stopped(std::move(message), true); }

Outcome stop_keeping_view(std::string message) { return stopped(std::move(message), false); }

Outcome cleared_silently() {
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Clear;
    return out;
}

Outcome end_silently(std::string why) {
    Outcome out;
    out.status = std::move(why);
    return out;
}

Outcome show(std::string document, const ActionInput& input) {
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Show;
    out.document = std::move(document);
    // The note counts as used whenever one was pending, since the caller's document is taken to
    // contain it.
    out.example_note_used = !input.example_note.empty();
    return out;
}

Outcome show(report::Document& document, int breaks, const ActionInput& input) {
    // Copied from the const input before being handed to finish.
    std::string note = input.example_note;
    return show(document.finish(breaks, note), input);
}

Outcome finish(report::Document& document, int before, int after, const ActionInput& input) {
    std::string tail = input.example_note;
    // Example: after = 2 gives the note followed by "<br><br>".
    for (int i = 0; i < after; ++i) tail += "<br>";
    return show(document.finish(before, tail), input);
}

}  // namespace velmora
