#pragma once
// The video options' enumerations served by name: the options screens and
// the options file see the name, read case-blind.
#include "base/named_enum.h"
#include "render/render_api.h"
#include "rix/value_info.h"

namespace xRender::xInternal {

// Lists every name of the table that `data` points at.
RENDER_LOCAL void AllNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);

// Serves the value under the key as its name, offering the choices the
// description gives. A name read takes its value from the table without
// regard to case; an unknown name keeps the value with a warning, or, with
// `unknown` given, takes that value. True when the value changed; setRequest,
// when given, learns whether the request set the value.
RENDER_LOCAL bool ServeChoice(const char* key, const xEnumWithNames::eItem* names, int& value,
                              const xRix::eValueInfo& offered, const int* unknown = nullptr,
                              bool* setRequest = nullptr);

}  // namespace xRender::xInternal
