// Bit fields of the render and pass flags.
#include "render/material/render_bitset.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "render/material/shader.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kOverflow{"bitset", 44};

}  // namespace

eBitset::eField eBitset::Declare(const char* name, uint32_t width, eKind kind, eEnumName enumName)
{
    if (used_ + width > bits_)
        xDebug::Error(kOverflow, format("%1%: Can't register field, %2% storage overflow") % name % type_);
    const eField field{name, used_, width, kind, enumName};
    // A field starts where the one before it ended: with 14 bits used, a field of width 3 gets
    // shift 14 and leaves used_ at 17. The order of the Declare calls thus fixes the places.
    used_ += width;
    fields_.push_back(field);
    return field;
}

void eBitset::Defines(uint32_t value, xShader::eParams& params) const
{
    // One pass per kind puts bools first, then ints, then enums. VariantKey writes defines in list
    // order, so equal flags give equal cache keys.
    for (const eKind kind : {eKind::Bool, eKind::Int, eKind::Enum})
        for (const eField& field : fields_) {
            if (field.kind != kind || field.name[0] == '@')
                continue;
            const uint32_t v = field.Value(value);
            if (kind == eKind::Bool && v != 0)
                params.Add(field.name);
            else if (kind == eKind::Int)
                params.Add(field.name, v);
            else if (kind == eKind::Enum && field.enumName != nullptr)
                if (const char* name = field.enumName(v))
                    params.Add(name);
        }
}

// The result points into fields_; a later Declare can make the vector grow and leave it dangling.
const eBitset::eField* eBitset::Find(const char* name) const
{
    for (const eField& field : fields_)
        if (std::strcmp(field.name, name) == 0)
            return &field;
    return nullptr;
}

}  // namespace xRender
