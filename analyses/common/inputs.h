#pragma once
// Reading an action's declared inputs: every input its registry entry lists
// for the current sub-analysis, in the declared order, each as its kind.
// The first one that cannot be read gives the message an action stops on;
// a calculator that goes on with 0 shows all of them. Asking for a control
// the action does not declare is a fault of the program, not of the page:
// it throws std::logic_error rather than read as 0.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/registry.h"

namespace velmora {

class Inputs {
public:
    // Reads the inputs of the registered action `action` from the page.
    Inputs(const ActionInput& input, std::string_view action);

    // Every input could be read.
    bool ok() const { return messages_.empty(); }
    // The message of the first input that could not be read.
    const std::string& message() const { return messages_.front(); }
    // The messages of every input that could not be read, in order.
    const std::vector<std::string>& messages() const { return messages_; }

    // A real, integer, count or spinner input's value; 0 where it could not
    // be read, was left empty or is not read in the current sub-analysis.
    long double real(std::string_view control) const;
    long long integer(std::string_view control) const;
    // An optional input was given (not left empty) and could be read.
    bool given(std::string_view control) const;
    // A check box or radio button is checked.
    bool checked(std::string_view control) const;
    // A combo box's item index; the one it starts with for a text that names
    // none of its items.
    int index(std::string_view control) const;
    // The caption of a combo box's chosen item; empty for an index beyond
    // its items.
    const std::string& item(std::string_view control) const;
    // A text edit's text.
    const std::string& text(std::string_view control) const;

private:
    struct Value {
        long double number = 0;
        long long whole = 0;
        std::string text;  // a text edit's text, a combo box's item caption
        bool given = false;
    };
    void read(const ActionInput& input, const Control& control);
    const Value& at(std::string_view control) const;

    const ActionInfo* action_;
    std::map<std::string, Value, std::less<>> values_;
    std::vector<std::string> messages_;
};

}  // namespace velmora
