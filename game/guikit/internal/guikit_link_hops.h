#pragma once
// The bound on links to links: a property linked, through others, back to
// itself would be followed without end. Past the bound the read gives the
// empty value and the set is refused, reported on the game's road.
#include <cstdint>

#include "base/string.h"

namespace GUI::Internal {

inline constexpr int kMaxLinkHops = 16;

// "Property link loop: component '<name>' property '<property>'".
void ReportLinkLoop(const string& componentName, int32_t propertyId);

}  // namespace GUI::Internal
