// The scene manager: loading a scene from its files and storing it, and
// what it answers about the scene it keeps.
#include "scene/scene/scene_manager.h"

#include <exception>
#include <map>

#include "base/check_point.h"
#include "base/debug.h"
#include "base/event_value.h"
#include "base/format.h"
#include "base/global_module.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/text_local.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/internal/scene_location_check.h"
#include "scene/scene/internal/scene_path_guard.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/scene_state.h"

namespace xScene {
namespace {

constexpr xDebug::eWhere kNotCompleted{"scene_manager", 47};
constexpr xDebug::eWhere kAlreadyWorking{"scene_manager", 56};
constexpr xDebug::eWhere kRefusedLocation{"scene_manager", 120};

// The manager at work.
eManager* working = nullptr;
// Names "remap.set" replaces while a load runs.
std::map<string, string> remap;
const xIo::eResourceName mapRoot("/map/");

using xInternal::ePathGuard;

// Pops in the destructor, so that the check point stack stays balanced when a load throws.
class eCheckPointGuard {
public:
    explicit eCheckPointGuard(const string& text) { xDebug::xCheckPoint::eStack::Get().Push(text); }
    ~eCheckPointGuard() { xDebug::xCheckPoint::eStack::Get().Pop(); }
    eCheckPointGuard(const eCheckPointGuard&) = delete;
    eCheckPointGuard& operator=(const eCheckPointGuard&) = delete;
};

// Stage 0 goes out before the map is read, stage 1 after map and mission but before Init. The
// event points at the parameter, which is gone once this returns.
void SendLoadPlaces(int stage)
{
    eEventValue<int> data(&stage);
    eEvent(EVENT_LOAD_PLACES, &data).Send();
}

// The file is optional; without it the table is left empty. Each token is a name and the string
// after it its replacement; a name given twice keeps the last one.
void ReadRemap()
{
    remap.clear();
    xIo::xSdl::eReader reader(Origin().Resource("remap.set"), xIo::xSdl::eReader::optional);
    if (!reader.Opened())
        return;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        const string name = it.Token().text;
        remap[name] = reader.GetString();
    }
}

// One file of a place read into the scene, the loader set for its entities.
void LoadFile(const char* what, const xIo::eResourceName& file, eManagerType loader, eExtenderStorePlace place,
              const xIo::eResourceName& folder)
{
    const eCheckPointGuard checkPoint((format("load %1% \"%2%\"") % what % file).str());
    // Stays set after the file is read; Load, or Process on a failure, puts MT_GAME back.
    state.loader = loader;
    xIo::xSdl::eReader reader(file, 0);
    const ePathGuard path(folder);
    eScene::the->LoadPlace(reader, place);
}

void StoreFile(const xIo::eResourceName& file, eExtenderStorePlace place)
{
    xIo::xSdl::eWriter writer;
    writer.Open(file);
    eScene::the->StorePlace(writer, place);
}

}  // namespace

eMapStoreData::~eMapStoreData() = default;

eManager::eManager(unsigned char mode) : mode_(mode) { SetCurrent(); }

// The copy takes the mode along, so a copy destroyed with its mode still set reports an
// uncompleted operation too, though it was never registered.
eManager::eManager(const eManager& other) = default;

eManager& eManager::operator=(const eManager& other) = default;

eManager::~eManager() noexcept(false)
{
    // Only the working manager's own registration ends here: a manager
    // refused while another works leaves that one registered.
    if (working == this)
        working = nullptr;
    // Process sets the mode to 0 whether it succeeds or fails, so a mode left here means it never
    // ran to its end. Nothing is reported while another exception unwinds, since a second one
    // thrown from a destructor then would terminate the program.
    if (mode_ != 0 && std::uncaught_exceptions() == 0)
        xDebug::Error(kNotCompleted, "xScene::eManager operation was not completed");
}

void eManager::SetCurrent()
{
    if (working)
        xDebug::Error(kAlreadyWorking, "xScene::eManager already working");
    working = this;
}

eManager& eManager::Prepare()
{
    // Process calls this again after a caller's own Prepare; the mark keeps the scene from being
    // closed and made twice.
    if (prepared_)
        return *this;
    prepared_ = 1;
    if (mode_ & M_LOAD)
        PrepareLoad();
    else if (mode_ & M_STORE)
        PrepareStore();
    return *this;
}

eManager& eManager::Prepare(eLocation location)
{
    // Checked before a field changes or the old scene is closed.
    if (!xInternal::Confined(location))
        xDebug::Error(kRefusedLocation,
                      format("%1%: location outside the map and save folders") % ToString(location));
    mode_ |= M_LOAD | M_CLOSE_FIRST;
    // Only the names the location has replace the file names: a map, mission or state file set
    // earlier stays otherwise.
    if (!location.Map().empty())
        mapFile_ = location.MapResource();
    if (!location.Mission().empty())
        missionFile_ = location.MissionResource();
    // Needed before Prepare(), which makes the new scene with this folder as its path.
    folder_ = location.Path();
    // Only the scene this call makes starts a new sequence.
    const bool makesScene = prepared_ == 0;
    Prepare();
    if (eScene::the) {
        // Must be set before Load, because ReadRemap looks for "remap.set" through Origin().
        eScene::the->Location(location);
        if (makesScene)
            eQuantControl::Get()->Seed(location.Seed());
    }
    return *this;
}

void eManager::PrepareLoad()
{
    io_progress.PrepareLoad();
    io_progress.Increment(_LT("loading/parsing_files"), 0);
    for (const xIo::eResourceName* file : {&mapFile_, &missionFile_, &stateFile_})
        if (!file->empty())
            io_progress.ParseFile(*file);
    const bool closing = eScene::the && (mode_ & M_CLOSE_FIRST);
    // Five steps for the load itself, four more when a scene is made and two when one is closed:
    // 11 when replacing a scene, 9 when there was none, 5 when loading into the scene that stays.
    io_progress.AddTotal(5 + (!eScene::the || (mode_ & M_CLOSE_FIRST) ? 4 : 0) + (closing ? 2 : 0));
    if (closing) {
        io_progress.Increment("loading/close_scene", 2);
        Close();
    }
    // Also reached right after Close() above, which leaves eScene::the null. The global modules of
    // "scene" are created before the scene itself, and Close ends them after it.
    if (!eScene::the) {
        io_progress.Increment("loading/prepare_scene", 2);
        GlobalCreate("scene");
        io_progress.Increment("loading/create_scene", 1);
        const ePathGuard path(folder_);
        auto* scene = new eScene;
        scene->Create();
    }
    // Stays pushed from here until Load has finished with the files; insideQuant_ records it so
    // that a failure in between can pop it.
    eQuantControl::Get()->InsideQuantPush(true);
    insideQuant_ = true;
}

void eManager::PrepareStore()
{
    io_progress.PrepareStore();
    // One bit for each file to be written: 1 for the map, 2 for the mission, 3 for both, and 0
    // when only a state is stored. The loop adds one progress step for each entity that is
    // storeable, not being deleted and required for these kinds.
    const int kinds = (mapFile_.empty() ? 0 : 1) | (missionFile_.empty() ? 0 : 2);
    if (!eScene::the)
        return;
    for (const xEntity::eEntity* entity : eScene::the->Entities())
        if (entity->Flag(xEntity::xFlags::storeable) && !entity->Deleting() && eScene::StoreRequired(entity, kinds))
            io_progress.AddTotal(1);
}

bool eManager::Process()
{
    Prepare();
    // Kept apart because mode_ is cleared before the last tests of the flags. With neither a load
    // nor a scene to store, nothing runs and the result is false, yet the mode still becomes 0.
    const uint32_t mode = mode_;
    bool done = false;
    try {
        if (mode & M_LOAD) {
            Load();
            done = true;
        } else if ((mode & M_STORE) && eScene::the) {
            Store();
            done = true;
        }
    } catch (...) {
        mode_ = 0;
        if (mode & M_LOAD) {
            // What the load read so far is no scene to go on with.
            remap.clear();
            state.loader = MT_GAME;
            // Popped only while the mark is outstanding, and before Close() takes the scene away.
            // A failed store skips all this and leaves the scene open.
            if (insideQuant_ && eScene::the)
                eQuantControl::Get()->InsideQuantPop();
            insideQuant_ = false;
            Close();
        }
        if (!(mode & M_KEEP_PROGRESS))
            io_progress.Complete();
        throw;
    }
    if (!(mode & M_KEEP_PROGRESS))
        io_progress.Complete();
    mode_ = 0;
    return done;
}

void eManager::Load()
{
    eScene* scene = eScene::the;
    // Comes before the files, so that PreprocessItem already knows the replacements while they are
    // read.
    ReadRemap();
    if (Events())
        SendLoadPlaces(0);
    if (!mapFile_.empty()) {
        io_progress.Increment("loading/landscape", 1);
        LoadFile("map", mapFile_, MT_MAP, ESP_Map, folder_);
    }
    if (!missionFile_.empty())
        LoadFile("mission", missionFile_, MT_MISSION, ESP_Mission, folder_);
    if (Events())
        SendLoadPlaces(1);
    // Init runs once map and mission are in, and before the state file, which is therefore read
    // into an initialised scene.
    scene->Init();
    if (!stateFile_.empty())
        LoadFile("state", stateFile_, MT_GAME, ESP_State, folder_);
    state.loader = MT_GAME;
    remap.clear();
    eQuantControl* control = eQuantControl::Get();
    // Ends the push made in PrepareLoad; the mark is cleared with it so that a later failure does
    // not pop a second time.
    control->InsideQuantPop();
    insideQuant_ = false;
    io_progress.Increment("loading/purging_resources", 1);
    io_progress.Increment("loading/starting", 1);
    if (mode_ & M_GAME_MODE) {
        scene->GameMode(true);
        // The first quant is advanced and announced inside a push and pop of its own, as the
        // load's has already ended.
        control->InsideQuantPush(true);
        control->NextQuant();
        eEvent(EVENT_BEFORE_QUANT).Send();
        control->InsideQuantPop();
    }
}

void eManager::Store() const
{
    eScene* scene = eScene::the;
    scene->StoreBegin();
    if (!mapFile_.empty()) {
        // Serves both events and points into previousMap_, so receivers must copy the name to keep
        // it. A non-empty previous name is what marks the map as renamed.
        const eMapStoreData data(!previousMap_.empty(), previousMap_.c_str());
        if (Events())
            eEvent(EVENT_MAP_STORE_BEGIN, &data).Send();
        StoreFile(mapFile_, ESP_Map);
        if (Events())
            eEvent(EVENT_MAP_STORE_END, &data).Send();
    }
    if (!missionFile_.empty()) {
        if (Events())
            eEvent(EVENT_MISSION_STORE_BEGIN).Send();
        StoreFile(missionFile_, ESP_Mission);
        if (Events())
            eEvent(EVENT_MISSION_STORE_END).Send();
    }
    if (!stateFile_.empty())
        StoreFile(stateFile_, ESP_State);
    scene->StoreEnd();
}

const eManager* WorkingManager() { return working; }

void Close()
{
    eScene* scene = eScene::the;
    if (!scene)
        return;
    // eScene::the is cleared only after the delete, so code run by the destruction can still reach
    // the scene. The prototypes are purged once the scene is gone, and the global modules end
    // last.
    scene->Destroy();
    delete scene;
    eScene::the = nullptr;
    xEntity::xRaw::Purge();
    GlobalDestroy("scene");
}

string PreprocessItem(const string& name)
{
    if (remap.empty())
        return name;
    // Looked up once only: with a replaced by b and b by c, the name a gives b.
    const auto found = remap.find(name);
    return found != remap.end() ? found->second : name;
}

string TextRoot()
{
    const eScene* scene = eScene::the;
    return scene ? "mission/" + scene->Location().Map() + "/" : string();
}

const xIo::eResourceName& MapRoot() { return mapRoot; }

void ObjectIdValidate(xEntity::eEntityId& id)
{
    if (const eScene* scene = eScene::the)
        scene->Validate(id);
}

void ObjectIdValidate(xEntity::eActorId& id)
{
    if (const eScene* scene = eScene::the)
        scene->Validate(id);
}

}  // namespace xScene

namespace xEntity {

eEntity* Find(eEntityId id)
{
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return nullptr;
    // An id read from a file while the load runs may stand for a remapped one.
    if (xScene::state.Loading())
        scene->Validate(id);
    return scene->FindEntity(id);
}

eEntity* Find(eActorId id)
{
    xScene::eScene* scene = xScene::eScene::the;
    return scene ? scene->FindActor(id) : nullptr;
}

}  // namespace xEntity
