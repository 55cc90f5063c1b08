#pragma once
// The scene's trigger table: the scene extender "helper/triggers", made on
// first use, quanted before the entities after the trigger threads, and
// stored with every place: the mission holds the triggers themselves, the
// saved state the names of those that are on. It is a root of every helper
// search.
//
//     xHelper::eTriggers* table = xHelper::eTriggers::Get();
//     int index = table->Item_Find("north/gate");     // -1 when none
//     table->Item_Turn(table->Item(index), false);     // disabled
#include <cstdint>
#include <memory>
#include <vector>

#include "rix/vector_templates.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_trigger.h"
#include "scene/scene/scene_extender.h"

namespace xHelper {

class SCENE_API eTriggers : public xRix::eVector<eTrigger>, public xScene::eExtender, public eSearch::eSource {
public:
    // Event 13036: the helpers whose names begin with the prefix go (a
    // merged part's name and "/"); data: eEventValue<const string>.
    static constexpr uint32_t EVENT_REMOVE_PREFIXED = 13036;
    // Event 13046: a helper took a new name; data: eEventValue<const string>.
    static constexpr uint32_t EVENT_RENAMED = 13046;

    eTriggers();
    ~eTriggers() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    xRix::eServer* RIX_Server() override;
    // In game mode, every trigger's check, in table order; triggers that an
    // action deletes meanwhile go once the pass is over.
    void Quant() override;
    // The mission place: the triggers; the state place: the names of those
    // that are on, one per line.
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const override;
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;
    // 13036 and 13086.
    void HandleEvent(eEvent& event) override;
    // Every trigger, in table order.
    void Search(eSearch& search) override;

    // A new trigger of that name, under the remapping prefix while a merged
    // map loads.
    xRix::eServer* Item_New(const string& name) override;
    // A renamed trigger's old id becomes the new one wherever it is
    // referred to, and 13046 is sent, before the trigger takes it.
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // On: enabled.
    void Item_Turn(xRix::eServer* item, bool on) override;
    bool Item_Turn(const xRix::eServer* item) const override;
    int Item_Find(const string& name) const override;
    // Its threads stop first: they run its code.
    void Item_Delete(xRix::eServer* item) override;
    const char* CopyPasteSignature() const override;

    eTrigger* Trigger(int index) const { return static_cast<eTrigger*>(Item(index)); }
    // The first trigger of that id, or null.
    eTrigger* Find(const eRemapableId& id) const;
    // Takes the trigger at the index out and deletes it.
    void Delete(int index);
    // Set while the editor's mission-state page shows the table.
    bool StateView() const { return stateView_ != 0; }
    void StateView(bool on) { stateView_ = on ? 1 : 0; }

    SCENE_EXTENDER_KIND(eTriggers);

private:
    SCENE_LOCAL void RemovePrefixed(const string& prefix);
    SCENE_LOCAL void OnGameMode();

    uint8_t stateView_ = 0;
    bool quanting_ = false;
    std::vector<std::unique_ptr<eTrigger>> deferred_;
    // The triggers of the pass under way.
    std::vector<eTrigger*> pass_;
    // While waiting, no trigger is due before nextDue_; a trigger made since
    // the last pass began (fresh_) is due at once.
    uint32_t nextDue_ = 0;
    bool waiting_ = false;
    bool fresh_ = false;
};

}  // namespace xHelper
