#pragma once
// Simulators: the one extender of an entity that switches it in and out of
// physics. Asleep, it leaves the entity to its own logic; once started it
// hears the pre-quant (its body step) and the quant (its movement) until
// the simulation ends and the entity is settled on the land. Every kind
// answers the same fast id, so an entity holds one simulator, found under
// the base name "simulator" (a kind's registration name is "simulator.sub").
//
//     if (xEntity::xPhysics::SimulationTry(crate, xEntity::SR_FORCED, "SimulationKick"))
//         xEntity::xPhysics::RigidBody(crate)->SetVelocity(0, 0, 5);
//     xEntity::xPhysics::SimulationEnd(crate);        // raised onto the land
#include <cstdint>

#include "base/string.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_physics.h"
#include "scene/scene_api.h"

namespace xEntity::xPhysics {

class SCENE_API eSimulator : public eExtender {
public:
    // The flags word.
    enum : uint32_t {
        SF_Reason = 3,           // the reason given to the last Start
        SF_Active = 4,           // being simulated
        SF_Able = 8,             // "able": simulation may start
        SF_DisableLinked = 16,   // "disablelinked": not while linked
        SF_Resume = 32,          // "state": was simulated when stored
    };

    eSimulator() = default;
    eSimulator(const eSimulator&) = default;
    eSimulator& operator=(const eSimulator&) = default;

    uint32_t Options() const override { return eO_Fixed; }
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "simulator"; }
    // NC_GetMass adds the mass; the pre-quant runs SimulateBody and the
    // quant SimulateMovement; NC_Falldown is answered while active.
    void OnNotify(eNotify& notify) override;
    // While active, a word of the active bit (bit 0) and the able bit (1).
    void Sync(eSyncer& syncer) override;

    // Sets the reason and the active bit; kinds call the base first.
    virtual void Start(bool on, eSimulationReason reason);
    // The body step of the pre-quant and the movement of the quant.
    virtual void SimulateBody() {}
    virtual void SimulateMovement() {}
    // The kind's sub-name, or null.
    virtual const char* Subname() const { return nullptr; }

    bool Able() const { return (flags_ & SF_Able) != 0; }
    void Able(bool on) { Bit(SF_Able, on); }
    bool DisableLinked() const { return (flags_ & SF_DisableLinked) != 0; }
    void DisableLinked(bool on) { Bit(SF_DisableLinked, on); }
    bool Resume() const { return (flags_ & SF_Resume) != 0; }
    void Resume(bool on) { Bit(SF_Resume, on); }
    bool Active() const { return (flags_ & SF_Active) != 0; }
    eSimulationReason Reason() const { return static_cast<eSimulationReason>(flags_ & SF_Reason); }
    uint32_t Flags() const { return flags_; }
    float Mass() const { return mass_; }
    void Mass(float mass) { mass_ = mass; }
    // Able, and not held by a link while "disablelinked" is set.
    bool SimulationAble() const;

    // The fast id every kind shares, drawn on the first call.
    static int FastId();
    static int FindId() { return FastId(); }
    // "simulator", or "simulator.sub" for a sub-name.
    static string MakeFullName(const string& sub);

    eResource* NewObject(unsigned long) const override { return new eSimulator; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override { LoadLocal(item); }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // One key of the simulator's block; false for a key of another.
    bool LoadLocal(xIo::xSdl::eReaderIterator& item);
    // What differs from the prototype (everything worth writing without
    // one), and "state" while a saved game is written of an active one.
    void StoreLocal(xIo::xSdl::eWriter& writer, const eSimulator* prototype) const;
    void MakeInstanceLocal(const eSimulator* prototype);

private:
    void Bit(uint32_t bit, bool on) { flags_ = on ? flags_ | bit : flags_ & ~bit; }

    uint32_t flags_ = 0;
    float mass_ = 0;
};

// The entity's simulator, or null (also for null).
SCENE_API eSimulator* Simulator(const eEntity* entity);
// The simulator's SimulationAble; false without one.
SCENE_API bool SimulationAble(const eEntity* entity);
// Sets or clears the able bit; nothing without a simulator.
SCENE_API void SimulationAble(eEntity* entity, bool on);
// Ends an active simulation: the entity is raised onto the land when the
// middle of its ground points lies below it (never lowered), its obstacle
// is rebuilt and it hears NC_Simulation.
SCENE_API void SimulationEnd(eEntity* entity);

}  // namespace xEntity::xPhysics
