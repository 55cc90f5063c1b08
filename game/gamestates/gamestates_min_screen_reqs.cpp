// The game's least screen.
#include "game/gamestates/gamestates_min_screen_reqs.h"

#include "render/device/screen.h"

namespace GameStates {
namespace {

constexpr uint32_t kEventMinimumSize = 11024;

// Listens from the program's start.
eMinScreenReqs minScreenReqs;

}  // namespace

eMinScreenReqs::eMinScreenReqs() { SetHandler(kEventMinimumSize); }

eMinScreenReqs::~eMinScreenReqs() { RemoveHandlers(); }

void eMinScreenReqs::HandleEvent(eEvent& event)
{
    if (event != kEventMinimumSize || event.Data() == nullptr)
        return;
    // The sender's own record, which the listeners raise.
    auto& size = const_cast<xRender::eScreenSize*>(static_cast<const xRender::eScreenSize*>(event.Data()))->size;
    if (size.x < kLeastWidth)
        size.x = kLeastWidth;
    if (size.y < kLeastHeight)
        size.y = kLeastHeight;
}

}  // namespace GameStates
