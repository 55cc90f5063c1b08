#pragma once
// The per-thread result texts of the to-text converters: one text per
// converter and thread, valid until that converter runs again on the thread.
// The type-name text stands in for a type registered without one.
#include "base/string.h"
#include "rix/rix_api.h"

namespace xRix::xInternal {

enum eTextBuffer : int {
    eBufferBool,
    eBufferInt,
    eBufferFloat,
    eBufferString,
    eBufferResourceName,
    eBufferFileName,
    eBufferPoint2,
    eBufferColor,
    eBufferStrings,
    eBufferTypeName,  // the text of a type registered without a converter
    eBufferCount
};

RIX_LOCAL string& TextBuffer(eTextBuffer which);

// The text kept in the converter's buffer, as the converter's result.
inline const char* Keep(eTextBuffer which, const char* text)
{
    string& buffer = TextBuffer(which);
    buffer = text;
    return buffer.c_str();
}

}  // namespace xRix::xInternal
