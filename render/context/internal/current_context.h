#pragma once
// eContext::Current for the library's per-item paths, inline: the stack is
// the library's own, so its top is read without a call.
#include "render/context/context.h"

namespace xRender::xInternal {

inline eContext* CurrentContext()
{
    const eContext::eStack& stack = eContext::stack;
    return stack.empty() ? nullptr : stack.back();
}

}  // namespace xRender::xInternal
