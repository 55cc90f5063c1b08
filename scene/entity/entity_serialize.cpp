// Reading entity blocks: the items of a prototype description or of an
// instance in a scene file, applied on top of what the entity holds.
#include <memory>
#include <utility>

#include "base/debug.h"
#include "base/event.h"
#include "base/format.h"
#include "base/named_enum.h"
#include "geometry/text_form.h"
#include "io/sdl_reader.h"
#include "rix/service.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_property.h"
#include "scene/entity/entity_raw.h"

namespace xEntity {
namespace {

// Applies the items of an entity block one by one to an entity that already holds values, so an
// item that is absent leaves its part of the entity as it was. LoadIt hands each item to
// LoadLocal, which sorts it by its flags first: the opening mark, the closing mark, a string name,
// and last a plain key. String names go to ExtenderLoad, which finds or makes a property or an
// extender and lets it read its own block. A property or extender that can't be had is warned
// about and its block skipped, so that the items after it can still be read.
constexpr char kFile[] = "entity_serialize";
// __LINE__ is the line of the declaration, not of the place that reports, so each of these
// constants needs a line of its own to stay distinct.
constexpr xDebug::eWhere kBadConstrain{kFile, __LINE__};
constexpr xDebug::eWhere kUnknownProperty{kFile, __LINE__};
constexpr xDebug::eWhere kFixedMissed{kFile, __LINE__};
constexpr xDebug::eWhere kNoExtender{kFile, __LINE__};

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;
using xIo::xSdl::lexFloat;
using xIo::xSdl::lexIdent;
using xIo::xSdl::lexInt;

// The "xform" item: angles in degrees by key, and the entity's scale.
void ReadXform(eReader& reader, eEntity& entity, Matrix33::Angles& angles, bool& arbitrary)
{
    // The scale goes into the entity at once, while the angles are only gathered here: the caller
    // turns them into an orientation after the last key.
    while (reader.Test(lexIdent)) {
        const string key = reader.GetIdent(true);
        if (key == "zl") {
            angles.g[0] = reader.GetFloat();
        } else if (key == "y") {
            angles.g[1] = reader.GetFloat();
            // Of the three angles only this one marks the orientation as arbitrary; a block with
            // just "zl" and "zw" leaves the caller's flag false.
            arbitrary = true;
        } else if (key == "zw") {
            angles.g[2] = reader.GetFloat();
        } else if (key == "scale") {
            entity.Scale(reader.GetFloat());
        } else {
            // Keys of later versions end what is read of the item.
            reader.SkipBlock(true);
            return;
        }
    }
}

}  // namespace

void eEntity::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

void eEntity::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    // The keys below set the placement and the skeleton without telling.
    placementWatches_.Wake();
    const uint8_t mark = item.Flags();
    // The id is read only for an instance, and only if an integer comes next; otherwise id_ keeps
    // its value.
    if (mark & eReaderIterator::opening) {
        // An instance's block may begin with its entity id.
        if (!Raw() && item.Reader().Test(lexInt))
            id_ = eEntityId(static_cast<unsigned short>(item.Reader().GetInt()));
        return;
    }
    if (mark & eReaderIterator::closing) {
        // A block without a "skeleton" item gets here too, so the skeleton is created before it is
        // told that loading has ended.
        CreateSkeleton();
        skeleton_->OnLoadEnd();
        return;
    }
    if (mark & eReaderIterator::nameIsString) {
        item.MarkHandled();
        const string name = item.Token().text;
        ExtenderLoad(item.Reader(), name);
        return;
    }
    // A key that matches none of the branches below changes nothing in the entity.
    eReader& reader = item.Reader();
    if (item.IsKey("actor")) {
        SetupActor();
    } else if (item.IsKey("skeleton")) {
        CreateSkeleton();
        skeleton_->Load(reader);
    } else if (item.IsKey("skeletonsrc")) {
        string source;
        reader >> source;
        // The name is normalized before the id is made from it, so the id and the skeleton set
        // from it both use the normalized form.
        xIo::NormalizeName(&source);
        skeletonSource_ = xRaw::eId(source);
        SetSkeleton(this, skeletonSource_, false);
        // A raw entity sets its skeleton source without sending the event; only instances announce
        // it.
        if (!Raw()) {
            eEntityEventData data(this);
            eEvent(EVENT_SKELETON_LOADED, &data).Send();
        }
    } else if (item.IsKey("manager")) {
        Manager(static_cast<uint8_t>(reader.GetInt()));
    } else if (item.IsKey("flags")) {
        xFlags::Load(reader, flags_);
    } else if (item.IsKey("position")) {
        ValidatePlacement();
        position_.x = reader.GetFloat();
        position_.y = reader.GetFloat();
        // The height is optional. With two numbers, x and y are replaced, while z and the altitude
        // bit stay as they were; a third number sets both.
        if (reader.Test(lexFloat)) {
            position_.z = reader.GetFloat();
            SetBit(eS_ArbitraryAltitude, true);
        }
    } else if (item.IsKey("orientation")) {
        reader >> orientation_;
        SetBit(eS_ArbitraryOrientation, true);
    } else if (item.IsKey("xform")) {
        Matrix33::Angles angles;
        bool arbitrary = false;
        ReadXform(reader, *this, angles, arbitrary);
        if (arbitrary)
            SetBit(eS_ArbitraryOrientation, true);
        // The angles are in degrees in the file and are converted here, the reverse of what
        // StoreLocal does when it writes the item.
        orientation_.Compose(angles.Radians());
    } else if (item.IsKey("constrain")) {
        const string& name = reader.GetIdent(true);
        const auto* mode = xEnumWithNames::Find(xEnumWithNames::eDef<eConstrainMode>::Get(), name.c_str());
        if (!mode)
            xDebug::Error(kBadConstrain, eReader::defaultError);
        ConstrainMode(mode->value);
    } else if (item.IsKey("scale")) {
        Scale(reader.GetFloat());
    } else if (item.IsKey("aid")) {
        actorId_ = eActorId(static_cast<unsigned short>(reader.GetInt()));
    } else if (item.IsKey("player")) {
        Player(ePlayerId(static_cast<unsigned char>(reader.GetInt())));
    } else if (item.IsKey("maskplayer")) {
        maskPlayer_ = ePlayerId(static_cast<unsigned char>(reader.GetInt()));
    } else if (item.IsKey("operatable")) {
        // The bit is set before the notification goes out, so receivers that ask the entity
        // already see it operatable. The item can only turn the bit on; leaving it out does not
        // clear it.
        SetBit(eS_Operatable, true);
        NC_Operatable().Send(this);
    } else if (item.IsKey("mma_context_size")) {
        // The number is read only to move past it; nothing in the entity depends on it.
        reader.GetInt();
    }
}

void eEntity::ExtenderLoad(xIo::xSdl::eReader& reader, const string& name)
{
    // A leading dot selects a property, and the rest of the name is its class: ".abc" looks up
    // "abc". Names without the dot, the empty one included, are taken as extenders.
    if (!name.empty() && name[0] == '.') {
        const char* className = name.c_str() + 1;
        eProperties* properties = CreateProperties();
        // A property the entity already has is loaded again in place, so its block is applied on
        // top of its present contents; a new one is made only when the lookup finds none.
        eProperty* property = properties->E_Get(className);
        if (!property) {
            property = eProperty::E_Create(className);
            if (!property) {
                xDebug::Warning(0, kUnknownProperty, format("%1%: Unknown entity property") % className);
                reader.SkipBlock(true);
                return;
            }
            properties->E_Add(property);
        }
        property->Load(reader);
        return;
    }
    eExtender* extender = nullptr;
    // A raw entity makes the extender through ExtenderCreate. An instance first looks for one it
    // already has, and makes a new one only if there is none and its options do not say it is
    // fixed.
    if (Raw()) {
        extender = ExtenderCreate(name.c_str());
    } else if (!(extender = ExtenderFind(name.c_str()))) {
        std::unique_ptr<eExtender> made(eExtender::Create(name.c_str()));
        if (made && (made->Options() & eExtender::eO_Fixed)) {
            // Only the prototype decides which fixed extenders an entity has.
            made.reset();
            xDebug::Warning(0, kFixedMissed,
                            format("Fixed extender \"%1%\" missed in raw entity \"%2%\"") % name % Name(this));
            reader.SkipBlock(true);
            return;
        }
        extender = Adopt(std::move(made));
    }
    if (!extender) {
        xDebug::Warning(0, kNoExtender, format("Extender \"%1%\" not found") % name);
        reader.SkipBlock(true);
        return;
    }
    // Extenders with this option are read through the reflection service and their own Load is not
    // called.
    if (extender->Options() & eExtender::eO_StoreRix)
        xRix::xService::Load(extender, reader);
    else
        extender->Load(reader);
}

}  // namespace xEntity
