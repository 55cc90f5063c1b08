// The light extender's data, reflection and notifications.
#include "features/light.h"

#include <algorithm>
#include <cstring>

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity {

namespace {

// The script notifications, by the parameter they are subscribed with.
constexpr const char* kScripts[] = {"bullet_hit", "light_break", "light_on", "light_off"};

void Flag(xIo::xSdl::eWriter& writer, const char* word) { writer << xIo::xSdl::ident(word); }

}  // namespace

void eLightExtender::RIX_Handle()
{
    // The base extender's parameters are served first, then this class's own, so both appear on
    // the same level.
    eExtender::RIX_Handle();
    xRix::Param("light_fx", lightfx);
    bool changed = false;
    for (eLamp& lamp : lamps) {
        // A lamp named "1" is served on level "lamp1", the same name its volume carries.
        const string level = "lamp" + lamp.name;
        // A level that does not begin is skipped whole; SublevelEnd must run only after a
        // successful begin, so nothing may leave the loop body between the two.
        if (!xRix::SublevelBegin(level.c_str()))
            continue;
        // Bitwise or-assignment keeps the Param call running even when an earlier lamp has already
        // changed. A short-circuiting || would stop serving the remaining parameters.
        changed |= (xRix::Param("on", lamp.on) & xRix::eServeChanged) != 0;
        changed |= (xRix::Param("broken", lamp.broken) & xRix::eServeChanged) != 0;
        xRix::SublevelEnd();
    }
    // The update waits until all lamps have been served, so several changes in one pass cost one
    // refresh and the shared views see the final flags.
    if (changed)
        UpdateLamps();
}

void eLightExtender::OnNotify(eNotify&)
{
    if (Notify<NC_Spawn>()) {
        // The array index is handed over as the parameter and comes back in OnNotifyScript, so the
        // order of kScripts must match the cases there: index 2 is "light_on" and returns as case
        // 2.
        for (int parameter = 0; parameter < int(std::size(kScripts)); ++parameter)
            NotifyScript({kScripts[parameter], -1}, parameter);
        // A lamp needs no volume; one without it still lights, but no bullet hit can be matched to
        // it.
        for (const eLamp& lamp : lamps) {
            if (eVolume* volume = VolumeFind(Owner(), eTag("lamp" + lamp.name))) {
                volume->NoStoreAbles(true);
                // The volume's abilities are reset before the bullet ability is set, so whatever
                // else it was able to do is dropped.
                volume->Able() = eVolumeAbles();
                if (int(VA_BULLET) >= 0)
                    volume->Able(VA_BULLET, true);
            }
        }
        // This must follow the volume setup: it ends in UpdateLamps, which takes the bullet
        // ability away again from lamps that were loaded broken.
        CreateLightViews();
        SetHandler(kPresetApplied, true);
    } else if (Notify<NC_Operatable>()) {
        // Operatability influences the lamps only through Allowed, and only with this flag set, so
        // otherwise there is nothing to recompute.
        if (check_operatable)
            UpdateLamps();
    }
}

void eLightExtender::OnNotifyScript(eNotifyScript& notify, int parameter)
{
    switch (parameter) {
    case 0: {
        NSV_volume_data hit;
        if (!notify.GetMember("volume", hit) || !hit.volume)
            return;
        // The hit volume's name selects the lamp: a hit on "lamp2" breaks lamp "2". Broken lamps
        // are passed over, and the search ends at the first match.
        for (eLamp& lamp : lamps) {
            if (!lamp.broken && eTag("lamp" + lamp.name) == hit.volume->Name()) {
                BreakLamp(lamp);
                return;
            }
        }
        return;
    }
    case 1:
        for (eLamp& lamp : lamps)
            BreakLamp(lamp);
        // BreakLamp returns early for lamps already broken, so this call refreshes the shared
        // views even when the loop changed nothing.
        UpdateLightViews();
        return;
    case 2:
    case 3:
        // Broken lamps get the flag too, but UpdateLamps keeps them dark because it also demands
        // that a lamp is not broken.
        for (eLamp& lamp : lamps)
            lamp.on = parameter == 2;
        UpdateLamps();
        return;
    default:
        return;
    }
}

void eLightExtender::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == kPresetApplied)
        UpdateLamps();
}

void eLightExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("lamp")) {
        string name;
        item >> name;
        // Lamps are looked up by name, so an item can adjust a lamp inherited through
        // MakeInstance. With an inherited lamp "1" that is on, {lamp "1" off} only clears its on
        // flag and adds no second lamp.
        auto lamp = std::find_if(lamps.begin(), lamps.end(), [&](const eLamp& l) { return l.name == name; });
        if (lamp == lamps.end()) {
            lamps.push_back({true, false, name});
            // push_back may move the vector's storage, so the iterator is taken afresh.
            lamp = lamps.end() - 1;
        }
        xIo::xSdl::eReader& reader = item.Reader();
        // The words may come in any order and a later one overrides an earlier: "off on" leaves
        // the lamp on. An unknown word changes nothing.
        while (reader.Test(xIo::xSdl::lexIdent)) {
            const string& word = reader.GetIdent(true);
            if (word == "on")
                lamp->on = true;
            else if (word == "off")
                lamp->on = false;
            else if (word == "work")
                lamp->broken = false;
            else if (word == "broken")
                lamp->broken = true;
        }
    } else if (item.IsKey("lightfx")) {
        item >> lightfx;
    } else if (item.IsKey("breakfx")) {
        item >> breakfx;
    } else if (item.IsKey("check_operatable")) {
        check_operatable = true;
    }
}

void eLightExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    using namespace xIo::xSdl;
    // A null prototype or one of another type gives null here, and then everything below is
    // written in full.
    const auto* base = dynamic_cast<const eLightExtender*>(prototype);
    if (!base || lightfx != base->lightfx)
        writer["lightfx"] << lightfx;
    // Lamps are compared by position, which works because MakeInstance copies the prototype's
    // lamps in order and LoadIt only appends new ones behind them.
    for (size_t i = 0; i < lamps.size(); ++i) {
        const eLamp& lamp = lamps[i];
        // A lamp the prototype has not at this place is written in full.
        const eLamp* other = base && i < base->lamps.size() ? &base->lamps[i] : nullptr;
        // The name is written even when no flag differs. If only the on flag differs, the item
        // holds the name and "off", and LoadIt leaves the inherited broken flag as it was.
        writer << begb << ident("lamp") << lamp.name;
        if (!other || lamp.on != other->on)
            Flag(writer, lamp.on ? "on" : "off");
        if (!other || lamp.broken != other->broken)
            Flag(writer, lamp.broken ? "broken" : "work");
        writer << endb << endl;
    }
}

void eLightExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* base = dynamic_cast<const eLightExtender*>(prototype);
    // With a prototype of another type only the base class's part is taken over and the lamps stay
    // as they are.
    if (!base)
        return;
    lamps = base->lamps;
    lightfx = base->lightfx;
    breakfx = base->breakfx;
    check_operatable = base->check_operatable;
}

}  // namespace xEntity
