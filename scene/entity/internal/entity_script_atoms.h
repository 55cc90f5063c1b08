#pragma once
// The atoms the entity script base adds, for the base's registration and
// the tests.
#include "scene/scene_api.h"
#include "script/atom.h"

namespace xEntity {

// {tags "+a -b c"}: sets a and c and clears b on the context entity.
class SCENE_LOCAL eAtom_tags : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

// {tagged "a"}: whether the context entity carries the tag.
class SCENE_LOCAL eAtom_tagged : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

// {rand}: a float in [0, 1) from the engine's current randomizer.
class SCENE_LOCAL eAtom_rand : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

}  // namespace xEntity
