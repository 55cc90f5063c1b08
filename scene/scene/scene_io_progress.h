#pragma once
// The progress of loading and storing a scene, as the loading screen shows
// it: runs nest, each step adds to what is done and is announced with its
// text (event 13040), the outermost run announces its start (13041) and its
// end (13042).
//
//     xScene::io_progress.PrepareLoad();               // 13041, type 1
//     xScene::io_progress.ParseFile(mapName);          // 2.3 per entity block
//     xScene::io_progress.Increment("loading/spawning", 1);
//     xScene::io_progress.Percent();                   // 0..1
//     xScene::io_progress.Complete();                  // 13042
#include <cstdint>

#include "io/name.h"
#include "scene/scene_api.h"

namespace xScene {

class SCENE_API eIOProgress {
public:
    enum eType : int32_t {
        eNone = 0,
        eLoad = 1,
        eStore = 2,
    };

    // Done over total, 0..1; 0 while the total is 0.
    float Percent() const { return fraction_; }
    bool Active() const { return type_ != eNone; }
    eType Type() const { return type_; }
    void SetType(eType type) { type_ = type; }
    void AddTotal(float amount) { total_ += amount; }
    float Total() const { return total_; }
    float Done() const { return done_; }
    int32_t Nesting() const { return nesting_; }
    // Type, total, done and fraction back to 0; the nesting stays.
    void Clear();

    // The outermost run starts afresh and sends 13041; inner runs only nest.
    void Prepare(eType type);
    void PrepareLoad() { Prepare(eLoad); }
    void PrepareStore() { Prepare(eStore); }
    // The outermost run's end clears the progress and sends 13042.
    void Complete();
    // During a run: adds to what is done and sends 13040 with the key.
    void Increment(const char* key, float amount);
    // Adds 2.3 to the total for every "entity" or "human" block at the top
    // of the file; a missing file adds nothing.
    void ParseFile(const xIo::eName<xIo::eResourceNameTag>& name);

private:
    eType type_ = eNone;
    int32_t nesting_ = 0;
    float total_ = 0;
    float done_ = 0;
    float fraction_ = 0;
};

// The progress of the scene's loading and storing.
SCENE_API extern eIOProgress io_progress;

}  // namespace xScene
