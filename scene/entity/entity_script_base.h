#pragma once
// The script base of entities, "scene": the root base with what scripts of
// the scene need. Its timers count game time (the quant clock), so entity
// scripts wait, delay and time out in game time; it adds the atoms "tags",
// "tagged" and "rand", the object "scene" (the current scene's reflection
// server, null without a scene), and turns texts into tags and resource
// names where a script value must become one:
//
//     {tags "+Red -blue green"}        // on the script's context entity
//     {if {tagged "red"} {con "red"}}
//     {var r {rand}}                   // in [0, 1), from xRnd::randomizer
//
// The collection of entity script classes over this base is the global
// module "scene" (entity/entity_script_executor.h).
#include <cstdint>

#include "scene/scene_api.h"
#include "script/timer.h"

namespace xScript {
class eBase;
}

namespace xEntity {

// The base, made on first use over xScript::StaticBase(), with its entries;
// destroyed at exit.
SCENE_API xScript::eBase& StaticBase();

}  // namespace xEntity

namespace xScript {

// A timer on the quant clock (eQuantImpl::current, milliseconds).
class SCENE_API eQuantTimer : public eTimer {
public:
    // (end - now) * 0.001 while now is before the end, else 0.
    float Left() const override;
    // 0 unsets it; otherwise the end is now plus seconds * 1000, truncated
    // toward zero (1 where that wraps to 0); a negative duration ends now.
    void Start(float seconds) override;
    // The end is not 0.
    bool IsSet() const override;
    // Now is at or after the end.
    bool RunOut() const override;

    // The end in quant milliseconds; 0 when unset.
    uint32_t end = 0;
};

}  // namespace xScript
