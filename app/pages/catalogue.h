#pragma once
// Which page serves each place of the navigator table, built when it is
// first shown. A place is a group's raw-data title strip, or a page of the
// forms notebook (and of the group's inner notebook). Where no page class is
// listed for it, the form kit draws the page from the declared inputs of
// the actions served there: the title strip, or one form per analysis.
#include <span>

#include "app/navigator.h"
#include "app/pages/page.h"

namespace velmora {

// The place an item's page stands: mainNotebook1 page, then the title
// strip's group number or the forms page, then the inner page (or nav::kNone).
struct PagePlace {
    int main_page;
    int page;
    int inner;
    auto operator<=>(const PagePlace&) const = default;
};
PagePlace placeOf(const nav::Item& item);

// The page for the items standing at one place (the first of them names it).
Page* buildPage(std::span<const nav::Item* const> items, QWidget* parent);

// The form the kit draws from the actions' declared inputs: one panel per
// action, shown when its sub-analysis is current.
Page* declaredFormPage(std::span<const nav::Item* const> items, QWidget* parent);

}  // namespace velmora
