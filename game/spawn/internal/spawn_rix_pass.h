#pragma once
// Whether the reflection request in hand is the load pass (kind low byte
// 0x30) or the store pass (0x40) of the structured-text form.
#include "rix/context.h"
#include "rix/request.h"

namespace Game::Internal {

inline bool RixPass(uint32_t pass)
{
    const xRix::eContext* context = xRix::eContext::current;
    return context && context->request && (context->request->Kind() & 0xFF) == pass;
}

inline bool LoadPass() { return RixPass(0x30); }
inline bool StorePass() { return RixPass(0x40); }

}  // namespace Game::Internal
