// The game's flat render operations.
#include "game/utility/utility_render_operation.h"

#include "render/context/operation_flags.h"
#include "render/context/operation_id.h"

namespace Game {

// Writes into the caller's description, which must not be null.
void Setup2DOperation(xRender::eOperationDescription* description)
{
    description->flags.Flag(xRender::OPF_2D, true);
}

// Differs from Setup2DOperation only by the haze flag, so a change to the flat set-up belongs in
// both.
void Setup2DHazeOffOperation(xRender::eOperationDescription* description)
{
    description->flags.Flag(xRender::OPF_HAZE_OFF, true);
    description->flags.Flag(xRender::OPF_2D, true);
}

}  // namespace Game
