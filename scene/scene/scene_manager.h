#pragma once
// The scene manager: the one-shot operation through which a scene is loaded
// from its files (map, mission, state) or stored to them. A caller makes a
// manager on the stack with a mode, gives it file names or a location,
// prepares it and processes it; only one works at a time.
//
//     xScene::eManager(xScene::eManager::M_GAME_MODE)
//         .Prepare(xScene::eLocation("Map1:Mis"))   // load, closing the old scene
//         .Process();                               // map, mission, Init, first quant
//
//     xScene::eManager store(xScene::eManager::M_STORE);
//     store.StateFile("/save/slot1/state.sav");
//     store.Process();
//
// Its free functions answer about the scene the manager keeps: entities by
// id, ids remapped while a load runs, the replacement names of "remap.set".
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "io/name.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene/scene_location.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// The entity registered under the id in the current scene, or null (also
// without a scene). While a load runs an id read from a file may stand for
// the one it was remapped to.
SCENE_API eEntity* Find(eEntityId id);
SCENE_API eEntity* Find(eActorId id);

}  // namespace xEntity

namespace xScene {

// The events of a store; 13070 and 13071 carry an eMapStoreData.
enum eManagerEvents : uint32_t {
    EVENT_MAP_STORE_BEGIN = 13070,
    EVENT_MAP_STORE_END = 13071,
    EVENT_MISSION_STORE_BEGIN = 13073,
    EVENT_MISSION_STORE_END = 13074,
};

// The map's earlier name, when the store gives the map a new one.
struct SCENE_API eMapStoreData : eEventData {
    eMapStoreData(bool renamed, const char* previous) : renamed(renamed), previous(previous) {}
    ~eMapStoreData() override;
    bool renamed;
    const char* previous;
};

class SCENE_API eManager {
public:
    enum eMode : uint32_t {
        M_LOAD = 1,
        M_STORE = 2,            // when M_LOAD is clear
        M_CLOSE_FIRST = 16,     // close the scene before loading and make a new one
        M_GAME_MODE = 32,       // after loading: game mode and the first quant
        M_NO_EVENTS = 64,
        M_KEEP_PROGRESS = 128,  // the caller completes the progress report
    };

    // Registers as the working manager; one already working is an error.
    explicit eManager(unsigned char mode);
    // Copies every field; the copy is not registered.
    eManager(const eManager& other);
    eManager& operator=(const eManager& other);
    // A manager never processed reports it; the registration ends.
    ~eManager() noexcept(false);

    // The files; an empty name is no file.
    void MapFile(const xIo::eResourceName& name) { mapFile_ = name; }
    void MissionFile(const xIo::eResourceName& name) { missionFile_ = name; }
    void StateFile(const xIo::eResourceName& name) { stateFile_ = name; }
    const xIo::eResourceName& MapFile() const { return mapFile_; }
    const xIo::eResourceName& MissionFile() const { return missionFile_; }
    const xIo::eResourceName& StateFile() const { return stateFile_; }
    // The map's name before a store that renames it; the map-store events
    // carry it.
    void PreviousMap(const string& name) { previousMap_ = name; }
    // The current path while files are read and a new scene is made.
    void Folder(const xIo::eResourceName& folder) { folder_ = folder; }
    const xIo::eResourceName& Folder() const { return folder_; }
    uint32_t Mode() const { return mode_; }
    // The picture the load screen shows behind its progress; empty for none.
    void Background(const xIo::eResourceName& name) { background_ = name; }
    const xIo::eResourceName& Background() const { return background_; }

    // Once: opens the progress report, and for a load closes the old scene
    // (M_CLOSE_FIRST) and makes a new one when none exists.
    eManager& Prepare();
    // A load of the location's files that closes the old scene first; the
    // new scene takes the location as its origin and its synchronised
    // generator starts from the location's seed. A location whose files lie
    // outside "/map/" and "/save/", or that climbs with "..", is refused.
    eManager& Prepare(eLocation location);
    // Prepares when not yet done, then loads or stores; the mode becomes 0.
    // True when it completed. A load that fails closes the scene it was
    // loading and passes the failure on.
    bool Process();

protected:
    // Registers as the working manager; one already working is an error.
    void SetCurrent();
    bool Events() const { return (mode_ & M_NO_EVENTS) == 0; }

private:
    void PrepareLoad();
    void PrepareStore();
    void Load();
    void Store() const;

    xIo::eResourceName mapFile_;
    xIo::eResourceName missionFile_;
    xIo::eResourceName stateFile_;
    string previousMap_;
    xIo::eResourceName folder_;
    uint32_t mode_;
    uint8_t prepared_ = 0;
    // The load's mark of being inside the quant is pushed and not popped yet.
    bool insideQuant_ = false;
    xIo::eResourceName background_;
};

// The manager at work, or null.
SCENE_API const eManager* WorkingManager();
// Destroys and deletes the current scene, forgets the prototypes and ends
// the global modules of the group "scene"; nothing without a scene.
SCENE_API void Close();
// The replacement "remap.set" gives the name while a load runs, else the
// name itself.
SCENE_API string PreprocessItem(const string& name);
// "mission/", the current scene's map name and "/"; empty without a scene.
SCENE_API string TextRoot();
// "/map/".
SCENE_API const xIo::eResourceName& MapRoot();
// An id read from a file, replaced by the one it was remapped to while the
// load runs; a current scene is required.
SCENE_API void ObjectIdValidate(xEntity::eEntityId& id);
SCENE_API void ObjectIdValidate(xEntity::eActorId& id);

}  // namespace xScene
