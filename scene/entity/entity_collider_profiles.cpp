// The collider profiles and their file.
#include "scene/entity/entity_collider_profiles.h"

#include <utility>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xEntity {
namespace {

constexpr const char* kFile = "colliders";
constexpr xDebug::eWhere kNoDefault{kFile, 34};
constexpr xDebug::eWhere kNoParent{kFile, 78};
constexpr xDebug::eWhere kBadList{kFile, 102};
constexpr xDebug::eWhere kInvalidId{kFile, 117};

constexpr float kKilometresPerHour = 0.2777778f;

using eIds = eColliderProfile::eIds;

// The id of the name, registered when new; None for a name that cannot have
// one (reported).
int8_t IdOf(const string& name)
{
    const int8_t id = eIds::Definition().Add(name.c_str());
    if (id == eIds::None)
        xDebug::Error(kInvalidId, format("%1%: Invalid flag for %2%") % name % xDebug::TypeName(typeid(eIds)));
    return id;
}

// An id list: "clear" first empties the set (another word is an error and
// empties it too); then each name adds its id, "-name" takes it out.
void LoadIds(xIo::xSdl::eReader& reader, eIds& ids)
{
    if (reader.Test(xIo::xSdl::lexIdent)) {
        if (reader.GetIdent(true) != "clear")
            xDebug::Error(kBadList, xIo::xSdl::eReader::defaultError);
        ids = eIds();
    }
    while (reader.Test(xIo::xSdl::lexString)) {
        const string name = reader.GetString();
        const bool remove = !name.empty() && name[0] == '-';
        ids.Flag(IdOf(remove ? string(name.substr(1)) : name), !remove);
    }
}

void LoadBody(xIo::xSdl::eReader& reader, eColliderProfile& p)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        bool on = false;
        string name;
        if (it.IsKey("colliderid")) {
            it >> name;
            p.colliderId = IdOf(name);
        } else if (it.IsKey("collidewith")) {
            LoadIds(reader, p.collide);
        } else if (it.IsKey("useramvolume")) {
            LoadIds(reader, p.ramVolume);
        } else if (it.IsKey("nocontactwith")) {
            LoadIds(reader, p.noContact);
        } else if (it.IsKey("canpush")) {
            LoadIds(reader, p.canPush);
        } else if (it.IsKey("nocontactsatall")) {
            it >> on;
            p.noContactsAtAll = on;
        } else if (it.IsKey("rejectcolliderbyvolume")) {
            // Its presence counts; a value after it is not read.
            p.approachTest = 0;
            reader.SkipBlock(true);
        } else if (it.IsKey("pointcollider")) {
            it >> on;
            p.pointCollider = on;
        } else if (it.IsKey("nocollideforstable")) {
            it >> on;
            p.noCollideForStable = on;
        } else if (it.IsKey("blocking")) {
            p.blocking = 1;
            for (auto b = reader.begin(); b != reader.end(); ++b) {
                if (b.IsKey("penetration")) {
                    b >> p.blockingPenetration;
                } else if (b.IsKey("speed")) {
                    b >> p.blockingSpeed;
                    p.blockingSpeed *= kKilometresPerHour;
                } else {
                    b.MarkHandled();
                    reader.SkipBlock(true);
                }
            }
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

}  // namespace

eColliderProfiles::eColliderProfiles() = default;

// Read once the collector holds the module rather than in the constructor:
// a file that fails then leaves a whole module, which the collector deletes
// with its group, and its error reaches the caller. A table read in part is
// not kept.
void eColliderProfiles::GM_Create()
{
    eColliderTable table;
    {
        xIo::xSdl::eReader reader(xIo::eResourceName("/set/colliders.set"), 0);
        table.Load(reader);
    }
    eColliderTable::operator=(std::move(table));
}

eColliderProfiles::~eColliderProfiles() = default;

void eColliderTable::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        eColliderProfile profile;
        profile.name = eTag(it.Token().text);
        xIo::xSdl::eReader& r = it.Reader();
        if (r.Test(xIo::xSdl::lexIdent)) {
            if (r.GetIdent(true) == "from") {
                const string parent = r.GetString();
                if (const eColliderProfile* base = Find(eTag(parent))) {
                    const eTag name = profile.name;
                    profile = *base;
                    profile.name = name;
                } else {
                    xDebug::Error(kNoParent, format("parent collider %1% not found") % parent);
                }
            } else {
                r.Back();
            }
        }
        LoadBody(r, profile);
        push_back(profile);
    }
    if (empty())
        push_back(eColliderProfile());
}

const eColliderProfile* eColliderTable::Find(const eTag& name) const
{
    for (const eColliderProfile& profile : *this)
        if (profile.name == name)
            return &profile;
    return nullptr;
}

const eColliderProfile& eColliderTable::Default() const
{
    if (empty())
        xDebug::Error(kNoDefault, "no default collider profile");
    return front();
}

}  // namespace xEntity
