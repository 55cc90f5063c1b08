// Locations: parsing a location's text and the resource names it gives.
#include "scene/scene/scene_location.h"

#include <algorithm>

#include "scene/scene/internal/scene_location_check.h"
#include "scene/scene/scene.h"

namespace xScene {
namespace {

// The name in the engine's form, without a final "/".
string Normalized(const string& text)
{
    string name = text;
    xIo::NormalizeName(&name);
    return name;
}

// Drops one slash at most, so "/maps/x/" becomes "/maps/x". The empty test comes first because
// back() on an empty string is undefined.
void DropFinalSlash(string& name)
{
    if (!name.empty() && name.back() == '/')
        name.pop_back();
}

// Shared by every caller that asks outside a scene; never changed.
const eLocation noLocation;

}  // namespace

void eLocation::Set(const string& text)
{
    // The first colon decides the form: the text before it is the map and all the rest is the
    // mission. Without one, the extension tells a mission file from a plain map name.
    const size_t colon = text.find(':');
    if (colon != string::npos) {
        map_ = Normalized(text.substr(0, colon));
        mission_ = Normalized(text.substr(colon + 1));
    } else {
        const string name = Normalized(text);
        if (xIo::GetItem(name, xIo::eItemExtension) == ".mi") {
            mission_ = xIo::GetItem(name, xIo::eItemTitle);
            map_ = xIo::GetItem(name, xIo::eItemFolder);
        } else {
            map_ = name;
            mission_.clear();
        }
        DropFinalSlash(map_);
    }
    // Path() is worked out from map_, so the folder can only be taken once the names are set.
    folder_ = Path();
}

xIo::eResourceName eLocation::MapResource() const
{
    const xIo::eResourceName map(map_);
    if (!map.empty() && map.front() == '/')
        return map / xIo::eResourceName("map");
    return xIo::eResourceName("/map/") / map / xIo::eResourceName("map");
}

// Cuts the last item off the map file's name: "/map/map1/map" gives "/map/map1/".
xIo::eResourceName eLocation::Path() const { return xIo::eResourceName(xIo::GetItem(MapResource(), xIo::eItemFolder)); }

xIo::eResourceName eLocation::Resource(const string& name) const
{
    if (name.empty())
        return xIo::eResourceName();
    xIo::eResourceName path = Path();
    path.append(Normalized(name));
    return path;
}

xIo::eResourceName eLocation::MissionResource() const
{
    // Without this test an empty mission would still name a file, ".mi" in the map's folder.
    if (mission_.empty())
        return xIo::eResourceName();
    return Resource(mission_ + ".mi");
}

void eLocation::Clear()
{
    map_.clear();
    mission_.clear();
}

string ToString(const eLocation& location)
{
    // A mission without a map has no text form: the result is then the empty map name.
    if (location.Map().empty() || location.Mission().empty())
        return location.Map();
    return location.Map() + ":" + location.Mission();
}

const eLocation& Origin()
{
    const eScene* scene = eScene::the;
    return scene ? scene->Location() : noLocation;
}

}  // namespace xScene

namespace xScene::xInternal {
namespace {

bool ConfinedResource(const string& name)
{
    // A location without a mission has an empty mission resource, which must pass.
    if (name.empty())
        return true;
    if (name.rfind("/map/", 0) != 0 && name.rfind("/save/", 0) != 0)
        return false;
    if (name.find("//") != string::npos || name.find(':') != string::npos)
        return false;
    // Compares whole pieces between slashes, so "/map/../x" fails at its third piece while
    // "/map/a..b" passes. At the last piece find gives npos, min turns it into the size, and start
    // then steps past the end and stops the loop.
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool Confined(const eLocation& location)
{
    return ConfinedResource(location.MapResource()) && ConfinedResource(location.MissionResource());
}

}  // namespace xScene::xInternal
