#pragma once
// What the simulator tests share: a ready scene over the shore land (dry
// everywhere east of x = -1000 unless a test moves the shore), entities
// read from a prototype text with one box volume on a bone 1 above their
// position, and a simulator kind that counts its steps.
//
//     eEntity* crate = Spawned(1, Vec3(0, 0, 5), "{contact_ground 1}");
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "entity_volume_support.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/entity_volumes.h"
#include "support/shore_land.h"
#include "zones_support.h"

namespace xTest {

// A simulator that counts its body steps and movements.
class eCountingSimulator : public xEntity::xPhysics::eSimulator {
public:
    eResource* NewObject(unsigned long) const override { return new eCountingSimulator; }
    void SimulateBody() override { ++bodies; }
    void SimulateMovement() override { ++movements; }
    void Start(bool on, xEntity::eSimulationReason reason) override
    {
        eSimulator::Start(on, reason);
        ++starts;
    }
    int bodies = 0, movements = 0, starts = 0;
};

class eSimulatorFixture : public eZonesFixture {
protected:
    ~eSimulatorFixture() override
    {
        world.Clear();
        prototypes.clear();
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    // An instance of a prototype whose "Body" box of size (2, 2, 2) has the
    // abilities, after the extra blocks of the prototype text; spawned when
    // spawn is, after the extenders given are attached.
    eOpenEntity* Make(int id, const Vec3& at, const std::string& able, const std::string& extra = "",
                      std::initializer_list<xEntity::eExtender*> extenders = {}, bool spawn = true)
    {
        return MakeOf(id, at,
                      extra + " {skeleton {bone \"Body\" {position 0 0 1}}} {\"volumes\" {\"Body\" {bone \"Body\"} "
                      "{box 2 2 2} {able " + able + "}}}",
                      extenders, spawn);
    }
    // The same of a whole prototype text.
    eOpenEntity* MakeOf(int id, const Vec3& at, const std::string& text,
                        std::initializer_list<xEntity::eExtender*> extenders = {}, bool spawn = true)
    {
        prototypes.push_back(VolumePrototype(text, ("proto" + std::to_string(id)).c_str()));
        eOpenEntity* e = world.Adopt(InstanceOf(*prototypes.back()).release());
        e->Id(xEntity::eEntityId(uint16_t(id)));
        e->ConstrainMode(xEntity::eEntity::eCM_None);
        for (xEntity::eExtender* extender : extenders)
            e->ExtenderAdd(extender);
        e->SetPlacementMatrix(Place(0, at), nullptr);
        if (spawn)
            e->Spawn();
        return e;
    }

    eShoreLand land{-1000, 0, -1};
    std::vector<std::unique_ptr<xEntity::eEntity>> prototypes;
};

}  // namespace xTest
