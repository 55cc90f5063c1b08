#pragma once
// Scene extenders: per-scene services, one object of each kind per scene,
// created by registration name, reached from anywhere through the kind's
// accessors, quanted in a chosen order, painted, stored in the scene's
// files and shown to the editor.
//
//     class eWeather : public xScene::eExtender {
//     public:
//         eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
//         SCENE_EXTENDER_KIND(eWeather);     // E_StaticInfo, Get, SE_Find, static_info
//     };
//     const xScene::eExtender::eStaticInfo eWeather::static_info(
//         "env.weather", [] () -> xScene::eExtender* { return new eWeather; });
//
//     if (eWeather* weather = eWeather::Get()) ...   // null outside a scene
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "loombase/resource.h"
#include "io/sdl_fwd.h"
#include "scene/class_extender.h"
#include "scene/scene_api.h"

class eSyncer;
namespace xDebug {
class eProcess;
}
namespace xRix {
class eServer;
}

namespace xScene {

// When in a quant an extender runs.
enum eExtenderQuantOrder : int32_t {
    ESQO_None = 0,             // not quanted
    ESQO_BeforeEntities = 1,   // before the entities' pre-quant notification
    ESQO_BetweenEntities = 2,  // between the pre-quant and quant notifications
    ESQO_AfterEntities = 3,    // after the entities' quant notification
};

// Where an extender is stored: a bit per scene file, and a flag for the pass
// that runs ahead of the entities (a kind returns it with a place: 0x10001).
enum eExtenderStorePlace : int32_t {
    ESP_None = 0,
    ESP_Map = 1,
    ESP_Mission = 2,
    ESP_State = 4,
    ESP_All = 7,  // written in every pass of every place
    ESP_BeforeEntities = 0x10000,
};

// Bits of RixFlags().
enum eExtenderRIXFlag : int32_t {
    ERF_Scene = 1,    // in the scene's own reflection tree
    ERF_Editor = 2,   // on the editor's scene property pages
    ERF_Store = 4,    // the default LoadFrom/StoreTo go through reflection
    // For the flag shifted left by 8: served as one parameter, not a level.
    ERF_SceneParam = 0x100,
    ERF_EditorParam = 0x200,
};

// A receiver of events that hears them only while a scene exists, through
// the scene's router.
class SCENE_API eEventable : public ::eEventable {
public:
    ~eEventable() override;
    // The current scene's router, or null without a scene.
    eEventRouter* Router() override;
};

class eExtender;

}  // namespace xScene

CLASS_EXTENDER_DECLARE(SCENE_API, xScene::eExtender, 1);

namespace xScene {

class SCENE_API eExtender : public eResource, public eEventable, public eClassExtender<eExtender, 1> {
public:
    // When and how early, within its order, an extender is quanted: a higher
    // priority runs earlier.
    struct eQuantInfo {
        eExtenderQuantOrder order = ESQO_None;
        int32_t priority = 0;
    };

    // The registration record of a kind; the record's id is its position in
    // the global list, from 0.
    struct SCENE_API eStaticInfo : eClassExtender<eExtender, 1>::eIR_Info {
        // The extender that answers for the kind while no scene exists.
        using eFallback = eExtender* (*)();

        eStaticInfo(const char* name, eCreator create, eFallback dummy = &SE_Dummy, bool autoCreate = false);

        eFallback dummy;
        // Created with every scene (Init) rather than on first request.
        uint8_t autoCreate;
    };
    using eIR_Info = eStaticInfo;

    // Reports "<class>: illeal constructing" unless the registry creates it.
    eExtender();
    ~eExtender() override;

    // The reflection server; none in the base.
    virtual xRix::eServer* RIX_Server();
    virtual void Quant();
    // Called on every extender when the scene goes, before any entity.
    virtual void Destroy();
    // Called once on every extender created with the scene.
    virtual void Init();
    // ERF_ bits; ERF_Scene in the base.
    virtual int RixFlags() const;
    // Not quanted in the base.
    virtual eQuantInfo QuantInfo() const;
    // Never stored in the base.
    virtual eExtenderStorePlace StorePlace() const;
    virtual void GetDebugInfo(xDebug::eProcess* process);
    virtual string GetDump() const;
    virtual void PaintPrepare();
    virtual void Paint();
    virtual void Sync(eSyncer& syncer) const;
    // Through the reflection server with ERF_Store, else the resource Load.
    virtual void LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace place);
    // Through the reflection server with ERF_Store, else the resource Store.
    virtual void StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const;
    const eStaticInfo& E_StaticInfo() const override = 0;

    // The current scene's extender of the kind, created on first request
    // (without Init); outside a scene the kind's fallback, often null.
    static eExtender* SE_Get(const eStaticInfo& info);
    // The current scene's extender of kind id, or null; never creates.
    static eExtender* SE_Find(int id);
    // The fallback of most kinds: none.
    static eExtender* SE_Dummy();
};

}  // namespace xScene

// What every kind declares: its record, E_StaticInfo returning it, and the
// typed accessors Get (SE_Get of the record) and SE_Find (SE_Find of its id),
// which pass a null on. Leaves the class's access public.
#define SCENE_EXTENDER_KIND(T)                                                                 \
public:                                                                                        \
    const eStaticInfo& E_StaticInfo() const override { return static_info; }                  \
    static T* Get() { return static_cast<T*>(::xScene::eExtender::SE_Get(static_info)); }       \
    static T* SE_Find() { return static_cast<T*>(::xScene::eExtender::SE_Find(static_info.id)); } \
    static const eStaticInfo static_info
