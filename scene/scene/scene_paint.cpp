// The paint handlers.
#include "scene/scene/scene_paint.h"

namespace xScene {

// Walks the registered entity handlers one by one; the next is read only after the current Paint
// returns.
ePaintEntity::~ePaintEntity() = default;
ePaint::~ePaint() = default;
ePaintSelection::~ePaintSelection() = default;

void ePaintEntity::PaintAll(xEntity::eEntity* entity)
{
    for (ePaintEntity* handler = Instances().First(); handler; handler = handler->IR_Next())
        handler->Paint(entity);
}

}  // namespace xScene
