// Bit fields of the render and pass flags.
#include "render/material/render_bitset.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kOverflow{"bitset", 44};

}  // namespace

eBitset::eField eBitset::Declare(const char* name, uint32_t width)
{
    if (used_ + width > bits_)
        xDebug::Error(kOverflow, format("%1%: Can't register field, %2% storage overflow") % name % type_);
    const eField field{name, used_, width};
    used_ += width;
    fields_.push_back(field);
    return field;
}

const eBitset::eField* eBitset::Find(const char* name) const
{
    for (const eField& field : fields_)
        if (std::strcmp(field.name, name) == 0)
            return &field;
    return nullptr;
}

}  // namespace xRender
