/*
 * Reads every control that an action's registry entry lists for the current sub-analysis into a
 * map keyed by control name. Each is converted by its declared kind, and a message is collected
 * for each one left empty or unreadable where that control carries a message. The typed getters
 * look names up through at. For a declared control that was not read, at returns one shared
 * default Value (0, empty, not given); for a name the action does not declare, it throws.
 */
#include "analyses/common/inputs.h"

#include <stdexcept>

#include "analyses/common/action_kit.h"

namespace velmora {

// action_ is checked before the loop because read_in is called through it.
Inputs::Inputs(const ActionInput& input, std::string_view action) : action_(find_action(action)) {
    if (action_ == nullptr) throw std::logic_error("no registered action " + std::string(action));
    for (const Control* control : action_->read_in(input.sub)) read(input, *control);
}

void Inputs::read(const ActionInput& input, const Control& control) {
    // The map entry is created before any early return, so an empty optional control is still
    // found by at and reads as not given.
    Value& value = values_[control.name];
    const std::string& text = input.text(control.name);
    // An empty text is skipped only when the control is optional or has its own empty message;
    // otherwise it goes on to its kind's reader, which can fail and add control.message.
    if (text.empty() && (control.optional || !control.empty_message.empty())) {
        if (!control.empty_message.empty()) messages_.push_back(control.empty_message);
        return;
    }
    switch (control.kind) {
        case InputKind::Real: {
            const auto number = read_real(input, control.name);
            value.given = number.has_value();
            value.number = number.value_or(0);
            break;
        }
        case InputKind::Integer:
        case InputKind::Spinner: {
            const auto whole = read_integer<int>(input, control.name);
            value.given = whole.has_value();
            value.whole = whole.value_or(0);
            value.number = static_cast<long double>(value.whole);
            break;
        }
        case InputKind::Count: {
            const auto whole = read_integer<long long>(input, control.name);
            value.given = whole.has_value();
            value.whole = whole.value_or(0);
            value.number = static_cast<long double>(value.whole);
            break;
        }
        case InputKind::Text:
            value.given = true;
            value.text = text;
            break;
        case InputKind::Check:
        case InputKind::Radio:
            value.given = true;
            // Only the exact text "1" reads as checked; any other text reads as unchecked.
            value.whole = text == "1";
            break;
        case InputKind::Combo: {
            // An index that names no item reads as the item the page starts
            // with, so that an action may index its items by it.
            const auto index = read_integer<int>(input, control.name);
            // An index is accepted when it is non-negative and below the item count; a combo with
            // no listed items accepts any non-negative index. With 3 items, "5" is rejected and
            // the number in control.initial is used instead.
            const bool item = index && *index >= 0 &&
                              (control.items.empty() || static_cast<std::size_t>(*index) < control.items.size());
            value.given = true;
            value.whole = item ? *index : TryStrToInt(control.initial).value_or(0);
            // The caption is set only when the index, possibly the initial one, falls within the
            // items, so item() stays empty otherwise.
            if (value.whole >= 0 && value.whole < static_cast<long long>(control.items.size()))
                value.text = control.items[value.whole];
            break;
        }
        case InputKind::Grid:
            // A grid stores no value, only whether the page has it; returning here also skips the
            // message check below.
            value.given = input.grid(control.name) != nullptr;
            return;
    }
    // Text, check, radio and combo always set given, so only a number that fails to parse adds
    // control.message here.
    if (!value.given && !control.message.empty()) messages_.push_back(control.message);
}

const Inputs::Value& Inputs::at(std::string_view control) const {
    // A function-local static, so the reference returned for an unread control stays valid after
    // the call.
    static const Value none;
    auto it = values_.find(control);
    if (it != values_.end()) return it->second;
    if (action_->input(control) == nullptr)
        throw std::logic_error(action_->name + " declares no input " + std::string(control));
    return none;
}

long double Inputs::real(std::string_view control) const { return at(control).number; }

long long Inputs::integer(std::string_view control) const { return at(control).whole; }

bool Inputs::given(std::string_view control) const { return at(control).given; }

// True for any nonzero whole, so on a numeric control any value other than 0 counts as checked.
bool Inputs::checked(std::string_view control) const { return at(control).whole != 0; }

int Inputs::index(std::string_view control) const { return static_cast<int>(at(control).whole); }

const std::string& Inputs::item(std::string_view control) const { return at(control).text; }

const std::string& Inputs::text(std::string_view control) const { return at(control).text; }

}  // namespace velmora
