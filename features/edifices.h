#pragma once
// The scene's edifices ("helper/edifices"), stored with the map: each is
// tested twice a second, and the interior zones of their entities are
// marked once the scene has finished its initialisation.
//
//     xHelper::eEdifices* edifices = xHelper::eEdifices::Get();   // made on first use
//     auto* hall = static_cast<xHelper::eEdifice*>(edifices->Item_New("hall"));
//     edifices->Items().push_back(hall);
#include "features/edifice.h"
#include "features/features_api.h"
#include "rix/vector_templates.h"
#include "scene/scene/scene_extender.h"

namespace xHelper {

class FEATURES_API eEdifices : public xScene::eExtender, public xRix::eNamedVector<eEdifice> {
public:
    // Listens for the end of the scene's initialisation.
    eEdifices();
    // Deletes the edifices.
    ~eEdifices() override;

    // The map.
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Map; }
    // Ahead of the entities.
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    // In the scene's tree, stored through reflection.
    int RixFlags() const override { return xScene::ERF_Scene | xScene::ERF_Store; }
    xRix::eServer* RIX_Server() override;
    // Every edifice's inside test on its rhythm.
    void Quant() override;
    // The scene's initialisation done: the interior zones of every
    // edifice's entities get zone flag 2.
    void HandleEvent(eEvent& event) override;

    void Item_GetName(string& name, const xRix::eServer* item) const override;
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    // An edifice of the defaults, named.
    xRix::eServer* Item_New(const string& name) override;

    eEdifice* Edifice(int index) const { return static_cast<eEdifice*>(Item(index)); }

    // The current scene's edifices, created on first use; null outside a scene.
    static eEdifices* Get() { return static_cast<eEdifices*>(SE_Get(static_info)); }
    // The current scene's edifices, or null when none were made.
    static eEdifices* SE_Find() { return static_cast<eEdifices*>(xScene::eExtender::SE_Find(static_info.id)); }
    // The record "helper/edifices".
    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    static const eStaticInfo& static_info;
};

}  // namespace xHelper
