#pragma once
// The named bit fields of the render flags (32 bits) and the pass flags
// (8 bits): declared at load, each taking the next free bits of its
// storage, so that a field's name gives its place in a shader's define
// list. The library declares its fields in library.cpp; the constants of
// render_flags.h hold the same places.
//
//     const xRender::eBitset::eField* geometry = xRender::RenderFlagFields().Find("geometry");
//     geometry->shift;   // 14
#include <cstdint>
#include <vector>

#include "render/render_api.h"

namespace xRender {

namespace xShader {
class eParams;
}

class RENDER_API eBitset {
public:
    // A bool defines its name when set, an int NAME=value always, an enum
    // the name its function gives for the value (null: none). A name
    // beginning with "@" defines nothing.
    enum class eKind : uint8_t { Bool, Int, Enum };
    using eEnumName = const char* (*)(uint32_t value);

    struct eField {
        const char* name;
        uint32_t shift;
        uint32_t width;
        eKind kind = eKind::Bool;
        eEnumName enumName = nullptr;

        uint32_t Value(uint32_t flags) const { return (flags >> shift) & ((1u << width) - 1); }
    };

    // The storage's type name (for the overflow report) and its bit count.
    eBitset(const char* storageType, uint32_t storageBits) : type_(storageType), bits_(storageBits) {}
    eBitset(const eBitset&) = delete;
    eBitset& operator=(const eBitset&) = delete;

    // The next free bits of the storage for the field; "<name>: Can't
    // register field, <type> storage overflow" when they would run past its
    // end (nothing is taken then).
    eField Declare(const char* name, uint32_t width, eKind kind = eKind::Bool, eEnumName enumName = nullptr);
    // The defines of the value: every set bool, every int, every enum that
    // names its value, each group in declaration order.
    void Defines(uint32_t value, xShader::eParams& params) const;
    // The field of that name (exact comparison), or null.
    const eField* Find(const char* name) const;
    // Bits taken so far.
    uint32_t Used() const { return used_; }

private:
    const char* type_;
    uint32_t bits_;
    uint32_t used_ = 0;
    std::vector<eField> fields_;
};

// The fields of the render flags and of the pass flags.
RENDER_API const eBitset& RenderFlagFields();
RENDER_API const eBitset& PassFlagFields();

}  // namespace xRender
