// The shield extender.
#include "features/shield.h"

#include <cstring>

#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity {

namespace {

// Keeps one flag, on, and pushes it out to the owner's volumes and bones through ApplyShield.
// Three events lead there: a write of the flag through RIX_Handle, the spawn, and the script
// message the spawn subscribes to. LoadIt and MakeInstance only set fields, so their values reach
// the volumes with the next of those events.
constexpr const char* kCutParts = "cut_parts";

// The match is a case-sensitive prefix: "shield" and "shield_left" pass, "Shield" does not.
bool IsShield(const eVolume& volume) { return std::strncmp(volume.Name().c_str(), "shield", 6) == 0; }

void Able(eVolume& volume, int able, bool on)
{
    // A negative index is skipped and never reaches the volume.
    if (able >= 0)
        volume.Able(able, on);
}

}  // namespace

void eShieldExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (xRix::Param("on", on) & xRix::eServeChanged)
        ApplyShield();
}

void eShieldExtender::OnNotify(eNotify&)
{
    if (Notify<NC_Spawn>()) {
        NotifyScript({kCutParts, -1}, -1);
        ApplyShield();
    } else if (Notify<NC_Rix>()) {
    }
}

void eShieldExtender::OnNotifyScript(eNotifyScript& notify, int)
{
    const char* name = notify.IR_Id().name;
    if (name && std::strcmp(name, kCutParts) == 0)
        ApplyShield();
}

void eShieldExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("on"))
        on = true;
    else if (item.IsKey("off"))
        on = false;
    else if (item.IsKey("no_blast"))
        no_blast = true;
}

void eShieldExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    using namespace xIo::xSdl;
    const auto* base = dynamic_cast<const eShieldExtender*>(prototype);
    // Without a shield prototype the word is written in either state; under a prototype that is
    // on, only an instance that is off writes one.
    if (!base || base->on != on)
        writer << begb << ident(on ? "on" : "off") << endb << endl;
}

void eShieldExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* base = dynamic_cast<const eShieldExtender*>(prototype)) {
        on = base->on;
        no_blast = base->no_blast;
    }
}

void eShieldExtender::ApplyShield()
{
    eEntity* entity = Owner();
    // Without an owner the flag keeps its value but nothing is switched.
    if (!entity)
        return;
    for (eVolume* volume : *Volumes(entity)) {
        if (!IsShield(*volume))
            continue;
        volume->NoStoreAbles(true);
        EnableBone(entity, volume->Name(), on);
        Able(*volume, VA_CONTACT, on);
        Able(*volume, VA_CONTACT_GROUND, on);
        Able(*volume, VA_BULLET, on);
        Able(*volume, VA_VISIBLE, on);
        // With on and no_blast both true, this ability alone is off; with on false, no_blast
        // changes nothing.
        Able(*volume, VA_BLAST, on && !no_blast);
    }
}

}  // namespace xEntity
