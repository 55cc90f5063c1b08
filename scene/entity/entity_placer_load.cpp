// The placer block of entity files, what a placer stores of its places, and
// instances of a prototype placer.
#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_placer.h"

namespace xEntity::xLinkage {
namespace {

constexpr const char* kFile = "placer";
constexpr xDebug::eWhere kUnknownSpecial{kFile, 512};
constexpr xDebug::eWhere kUndeclared{kFile, 561};

// The obstacle modes by their words.
const struct {
    const char* word;
    uint16_t mode;
} kObstacleModes[] = {{"auto", 0}, {"disable", 1}, {"enable", 2}, {"external", 3}};

// An unknown word leaves the mode unchanged. "enable" is 2, stored as 2 << 4 = 32, after both mode
// bits are cleared so that no bit of the former mode remains.
void ObstacleMode(ePlace& place, const string& word)
{
    for (const auto& m : kObstacleModes)
        if (word == m.word)
            place.flags = uint16_t((place.flags & ~ePlace::eF_ObstacleMode) | (m.mode << 4));
}

// Attaches the special of that name, or (a name with '-' in front) drops it.
void LoadSpecial(ePlace& place, xIo::xSdl::eReaderIterator& item)
{
    const string& name = item.Token().text;
    item.MarkHandled();
    // The list may be shared with the prototype's place and its other
    // copies: this place gets its own before it changes.
    if (!place.specials) {
        place.specials = std::make_shared<ePlace::eSpecials>();
    } else if (place.specials.use_count() > 1) {
        auto own = std::make_shared<ePlace::eSpecials>();
        // Each special is copied with its values, so the entry being read changes this place alone
        // and the other holders of the old list see no difference.
        for (const auto& special : *place.specials)
            own->push_back(special->Copy());
        place.specials = std::move(own);
    }
    ePlace::eSpecials& specials = *place.specials;
    if (!name.empty() && name[0] == '-') {
        // The comparison starts behind the dash: "-smoke" drops a special registered as "smoke".
        // If the place has none of that name, nothing happens, but the block is still skipped.
        std::erase_if(specials, [&](const auto& s) { return name.compare(1, string::npos, s->IR_Id()) == 0; });
        item.Reader().SkipBlock(true);
        return;
    }
    // A name already on the list is loaded again on top of its present values, which lets a
    // derived entity adjust an inherited special without adding a second one.
    for (const auto& special : specials)
        if (name == special->IR_Id()) {
            special->Load(item.Reader());
            return;
        }
    std::unique_ptr<ePlace::eSpecial> special(ePlace::eSpecial::IR_Create(name.c_str()));
    if (!special)
        xDebug::Error(kUnknownSpecial, xIo::xSdl::eReader::defaultError);
    special->Load(item.Reader());
    specials.push_back(std::move(special));
}

}  // namespace

bool ePlacer::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("crew"))
        item >> crew_;
    else if (item.IsKey("place"))
        LoadPlace(item.Reader());
    else if (item.IsKey("state"))
        LoadState(item.Reader());
    else
        return false;
    return true;
}

// Declares a place or changes an existing one. Keys missing from the block keep their former
// values, so an inherited place can be overridden one key at a time.
void ePlacer::LoadPlace(xIo::xSdl::eReader& reader)
{
    string name;
    reader >> name;
    const eTag tag(name);
    if (reader.Test(xIo::xSdl::lexIdent)) {
        if (reader.GetIdent(true) == "remove") {
            const ePlaceId id = GetPlace(tag);
            if (id.Valid())
                Erase(id);
        } else {
            // Another ident belongs to what follows, so it is put back for the loop below.
            reader.Back();
        }
    }
    // Looked up only after a possible Erase(), and taken anew from the table after Add(), because
    // both can move the places in memory and leave an older pointer dangling.
    ePlace* place = Find(tag);
    if (!place)
        place = &places_[size_t(Add(ePlace(tag)).Get())];
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        string text;
        bool on = false;
        if (it.IsKey("linkbone")) {
            it >> text;
            place->linkBone = eTag(text);
        } else if (it.IsKey("handlebone")) {
            it >> text;
            place->handleBone = eTag(text);
        } else if (it.IsKey("group")) {
            it >> text;
            place->group = eTag(text);
        } else if (it.IsKey("attach")) {
            it >> on;
            place->Set(ePlace::eF_Attach, on);
        } else if (it.IsKey("nocollect")) {
            it >> on;
            place->Set(ePlace::eF_NoCollect, on);
        } else if (it.IsKey("nocollectwhenspawn")) {
            place->Set(ePlace::eF_NoCollectWhenSpawn, true);
        } else if (it.IsKey("entity")) {
            it >> place->rawId;
            // Naming an entity also makes this an attach place. Keys apply in file order, so an
            // "attach" behind it can still switch that off.
            place->Set(ePlace::eF_Attach, true);
        } else if (it.IsKey("obstacle")) {
            ObstacleMode(*place, reader.GetIdent(true));
        } else if (it.IsKey("flexible")) {
            it >> on;
            place->Set(ePlace::eF_Flexible, on);
            // An optional string after the switch names the handle bone, the parent of the bone
            // that UpdateBones() makes. It sets the same field as "handlebone", so the later of
            // the two wins.
            if (reader.Test(xIo::xSdl::lexString)) {
                it >> text;
                place->handleBone = eTag(text);
            }
        } else {
            // Any key not known above is taken as the name of a special.
            LoadSpecial(*place, it);
        }
    }
}

void ePlacer::Erase(ePlaceId id)
{
    places_.erase(places_.begin() + id.Get());
    // The erased id must go before the others move down. Erasing 2 from a crew list of 1, 2, 4
    // gives 1, 3; in the other order, a held 3 would first become 2 and then be dropped too.
    std::erase(crewList_, id);
    for (ePlaceId& held : crewList_)
        if (held.Get() > id.Get())
            held = ePlaceId(int16_t(held.Get() - 1));
}

// Changes only a place that is already declared, and only switches flags on, never off. Unlike
// "entity" in a place block, the one here leaves the attach flag alone.
void ePlacer::LoadState(xIo::xSdl::eReader& reader)
{
    string name;
    reader >> name;
    ePlace* place = Find(eTag(name));
    if (!place) {
        xDebug::Warning(0, kUndeclared, format("Undeclared place \"%1%\"") % name);
        // The block must still be consumed, or the reader would go on in the middle of it.
        reader.SkipBlock(true);
        return;
    }
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("disable"))
            place->Set(ePlace::eF_Disabled, true);
        else if (it.IsKey("broken"))
            place->Set(ePlace::eF_Broken, true);
        else if (it.IsKey("unlinked"))
            place->Set(ePlace::eF_Unlinked, true);
        else if (it.IsKey("entity"))
            it >> place->rawId;
    }
}

void ePlacer::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    StoreLocal(writer, dynamic_cast<const ePlacer*>(prototype));
}

// A place the prototype also has is written as a "state" block, even when nothing differs. Any
// other place is written as a "place" block, and only while it is occupied.
void ePlacer::StoreLocal(xIo::xSdl::eWriter& writer, const ePlacer* prototype) const
{
    using namespace xIo::xSdl;
    auto bare = [&writer](const char* key) { writer << begb << ident(key) << endb; };
    for (const ePlace& place : places_) {
        const ePlaceId id = prototype ? prototype->GetPlace(place.name) : PLACE_NONE;
        if (id.Valid()) {
            const ePlace& base = (*prototype)[id];
            writer << begb << ident("state") << place.name.str();
            // The declared entity is no longer in its place. The mark keeps Spawn() from making a
            // new one after loading.
            if (!place.rawId.empty() && !place.Occupant())
                bare("unlinked");
            if (place.rawId != base.rawId) {
                // Cannot repeat the mark written above, which needs a raw id that is not empty.
                if (place.rawId.empty())
                    bare("unlinked");
                else if (place.Occupant())
                    writer << begb << ident("entity") << place.rawId << endb;
            }
            if (place.Has(ePlace::eF_Disabled))
                bare("disable");
            if (place.Has(ePlace::eF_Broken))
                bare("broken");
            writer << endb << endl;
        } else if (place.Occupant()) {
            writer << begb << ident("place") << place.name.str();
            if (place.Has(ePlace::eF_Attach))
                bare("attach");
            if (place.Has(ePlace::eF_Flexible))
                bare("flexible");
            if (place.Has(ePlace::eF_NoCollectWhenSpawn))
                bare("nocollectwhenspawn");
            writer << endb << endl;
        }
    }
}

void ePlacer::MakeInstance(const eResource* prototype, unsigned long)
{
    if (const auto* placer = dynamic_cast<const ePlacer*>(prototype))
        MakeInstanceLocal(placer);
}

void ePlacer::MakeInstanceLocal(const ePlacer* prototype)
{
    // The copies share their lists of specials until LoadSpecial() has to change one. Bone
    // pointers are copied as well and still refer to the prototype's skeleton until UpdateBones()
    // runs for the new carrier. Requests and crew ids start afresh, so crews have to be registered
    // with the new placer.
    places_ = prototype->places_;
    crew_ = prototype->crew_;
    crewList_.clear();
    requests_.clear();
    nextCrewId_ = 0;
}

}  // namespace xEntity::xLinkage
