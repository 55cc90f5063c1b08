// The obstacle classes, their file and the flag lists of the pather's files.
#include "scene/pp/pp_obstacles.h"

#include <typeinfo>

#include "base/debug.h"
#include "base/format.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

FLEXIBLE_FLAGS(SCENE_API, xPather::eObstacleFlags);

namespace xPather {
namespace {

constexpr const char* kFile = "pp_obstacles";
constexpr xDebug::eWhere kNotClear{kFile, 40};
constexpr xDebug::eWhere kInvalidFlag{kFile, 52};

const char* const kClassFile = "/set/obstacles.set";

// The flag's id, registered when new; a name that gets no bit is reported.
int FlagOf(const string& name)
{
    const int id = eObstacleFlags::eDef::Get().Add(name.c_str());
    if (!eObstacleFlags::HasBit(id))
        xDebug::Error(kInvalidFlag,
                      format("%1%: Invalid flag for %2%") % name % xDebug::TypeName(typeid(eObstacleFlags)));
    return id;
}

}  // namespace

// Registered with the "scene" group in scene/library.cpp.
int eObstacleDescriptors::static_id = -1;

eObstacleDescriptors& eObstacleDescriptors::Get()
{
    return *static_cast<eObstacleDescriptors*>(GM_Get(static_id));
}

eObstacleDescriptors* eObstacleDescriptors::GM_Find()
{
    return static_cast<eObstacleDescriptors*>(eGlobalModule::GM_Find(static_id));
}

// Read once the collector holds the module: a file that fails leaves a
// whole module that its group deletes, and the error reaches the caller.
void eObstacleDescriptors::GM_Create()
{
    const xIo::eResourceName name(kClassFile);
    if (!xIo::xRepository::Exist(name))
        return;
    xIo::xSdl::eReader reader(name, xIo::xSdl::eReader::optional);
    Load(reader);
}

void eObstacleDescriptors::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        eObstacleDescriptor descriptor{it.Token().text, {}};
        LoadObstacleFlags(reader, descriptor.flags);
        descriptors_.push_back(std::move(descriptor));
    }
}

eObstacleId ObstacleId(const string& name)
{
    const eObstacleDescriptors::eDescriptors& descriptors = eObstacleDescriptors::Get().Descriptors();
    for (size_t index = 0; index < descriptors.size() && index < eObstacleId::None; ++index)
        if (descriptors[index].name == name)
            return eObstacleId(static_cast<unsigned char>(index));
    return eObstacleId();
}

const eObstacleDescriptor& ObstacleDescriptor(const eObstacleId& id)
{
    static const eObstacleDescriptor none;
    const eObstacleDescriptors::eDescriptors& descriptors = eObstacleDescriptors::Get().Descriptors();
    return id.IsValid() && id.Get() < descriptors.size() ? descriptors[id.Get()] : none;
}

void LoadObstacleFlags(xIo::xSdl::eReader& reader, eObstacleFlags& flags)
{
    if (reader.Test(xIo::xSdl::lexIdent)) {
        if (reader.GetIdent(true) != "clear")
            xDebug::Error(kNotClear, xIo::xSdl::eReader::defaultError);
        flags = eObstacleFlags();
    }
    bool clearNext = false;
    while (reader.Test(xIo::xSdl::lexString)) {
        const string name = reader.GetString();
        if (name == "-") {
            clearNext = true;
            continue;
        }
        const bool clear = clearNext || (name.size() > 1 && name[0] == '-');
        flags.Flag(FlagOf(clearNext || name[0] != '-' ? name : string(name.substr(1))), !clear);
        clearNext = false;
    }
}

}  // namespace xPather
