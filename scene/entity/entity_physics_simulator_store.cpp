// The simulator's block: its keys read, the difference from the prototype
// written, and instances made of a prototype's simulator.
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/internal/entity_physics_simulator_numbers.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity::xPhysics {

bool eSimulator::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    bool on = true;
    if (item.IsKey("able")) {
        item >> on;
        Able(on);
    } else if (item.IsKey("state")) {
        item >> on;
        Resume(on);
    } else if (item.IsKey("disablelinked")) {
        item >> on;
        DisableLinked(on);
    } else if (item.IsKey("mass")) {
        float mass = 0;
        if (xInternal::ReadNumbers(item, "mass", &mass, 1))
            mass_ = mass;
    } else {
        return false;
    }
    return true;
}

void eSimulator::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    StoreLocal(writer, dynamic_cast<const eSimulator*>(prototype));
}

void eSimulator::StoreLocal(xIo::xSdl::eWriter& writer, const eSimulator* prototype) const
{
    using namespace xIo::xSdl;
    if (prototype ? Able() != prototype->Able() : Able())
        writer << begb << ident("able") << Able() << endb;
    // Kept like "able", so that an instance's own value survives a save.
    if (prototype ? DisableLinked() != prototype->DisableLinked() : DisableLinked())
        writer << begb << ident("disablelinked") << DisableLinked() << endb;
    // A mass that is not a number differs from everything.
    if (!prototype || !(mass_ == prototype->mass_))
        writer << begb << ident("mass") << mass_ << endb;
    if (Active() && xScene::Storing(xScene::ESF_STATE))
        writer << begb << ident("state") << 1 << endb;
}

void eSimulator::MakeInstance(const eResource* prototype, unsigned long)
{
    if (const auto* simulator = dynamic_cast<const eSimulator*>(prototype))
        MakeInstanceLocal(simulator);
}

void eSimulator::MakeInstanceLocal(const eSimulator* prototype)
{
    flags_ = prototype->flags_;
    mass_ = prototype->mass_;
}

}  // namespace xEntity::xPhysics
