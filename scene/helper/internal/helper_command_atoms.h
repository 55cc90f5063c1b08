#pragma once
// The script atoms behind the library's own commands, registered in the
// entity script base:
//
//     {"camera.trajectory" 3}          // plays the trajectory numbered 3
//     {"entity.for_each" 7 <code>}     // <code> once per entity of selector 7
//     {"entity.spawn" "units/knight"}  // the new entity
//     {sound "units/horn"}  {sound_ambient "wind"}
#include <memory>

#include "base/string.h"
#include "scene/scene_api.h"
#include "script/atom.h"
#include "script/context_frame.h"

namespace xScript {
class eBase;
}

namespace xHelper {

// A name from a script as a resource name: lower case, '/' for '\'.
SCENE_LOCAL string NormalisedName(const string& name);

class SCENE_LOCAL eAtom_eCameraTrajectory : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

class SCENE_LOCAL eAtom_eEntitySpawn : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

class SCENE_LOCAL eAtom_sound : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

class SCENE_LOCAL eAtom_sound_ambient : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

// The iteration over a selector's entities, last first. Each evaluation
// pops the context the one before pushed, then pushes the next living
// entity and yields its loop atom, which runs the code and hands back to
// it; without one the loop ends. The thread's loop data holds the entities
// as soft links and is stored with the ids in hexadecimal.
class SCENE_LOCAL eEntityForEach : public xScript::eAtom, public xScript::eContextFrame {
public:
    eEntityForEach();
    ~eEntityForEach() override;

    // The selector's number, then the code.
    void Load(xIo::xSdl::eReader& reader) override;
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    void* DataCreate() const override;
    void DataDestroy(void* data) const override;
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override;
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override;
    // While its frame reads the number again after a turn.
    bool HoldsContext(const void* data) const override;
    // Compiled with its number a constant, outside a text that may stop.
    bool Compile(xScript::xInternal::eCompiler& compiler, uint16_t dst) const override;

private:
    std::unique_ptr<xScript::eAtom> loop_;
};

namespace xInternal {

// Registers the atoms above, in their order.
SCENE_LOCAL void RegisterCommandAtoms(xScript::eBase& base);

}  // namespace xInternal
}  // namespace xHelper
