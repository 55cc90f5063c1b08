#pragma once
// The scene's helper events: named on/off switches that the mission
// declares and that scripts and timers turn, now or after a delay. The
// scene extender "helper/events", made on first use, quanted before the
// entities and stored with every place: the mission holds the names, the
// saved state those that are on and the toggles still pending.
//
//     xHelper::eEvents* events = xHelper::eEvents::Get();
//     events->Add(xHelper::eEventId("gate_open"));
//     events->Toggle(xHelper::eEventId("gate_open"), true, 2.5f);   // in 2.5 s
//     if (const xHelper::xEvent::eState* gate = events->Find(...); gate && gate->on) ...
#include <cstdint>
#include <map>
#include <vector>

#include "loombase/quant_timer.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/scene/scene_extender.h"

namespace xHelper {

namespace xEvent {

struct eState {
    bool on = false;
};

}  // namespace xEvent

class SCENE_API eEvents : public xScene::eExtender {
public:
    // A pending toggle: the state to set and the quant time it falls due.
    struct eDelayedEvent {
        eEventId id;
        bool value = false;
        eQuantTimer time;
        // Set once it has been carried out; the record goes at the end of
        // that quant.
        bool applied = false;
    };
    using eMap = std::map<eEventId, xEvent::eState>;

    eEvents();
    ~eEvents() override;

    // The event's state, or null when the name is not declared.
    xEvent::eState* Find(const eEventId& id);
    const xEvent::eState* Find(const eEventId& id) const;
    // Declares the event, off; an existing one is left as it is.
    void Add(const eEventId& id);
    // Its pending toggles stay.
    void Remove(const eEventId& id);
    void Clear();
    // Sets the state now (|delay| below 0.00001 s) or after the delay in
    // seconds. A second delayed toggle of an event replaces the first. A
    // delay that is no number or negative falls due at the next quant, one
    // beyond 2^31 ms is held there. A toggle of an undeclared event, now or
    // when it falls due, changes nothing.
    void Toggle(const eEventId& id, bool value, float delay);

    const eMap& Events() const { return events_; }
    const std::vector<eDelayedEvent>& Pending() const { return pending_; }

    // Carries out the toggles that fell due, in the order they were made.
    void Quant() override;
    // Every event off; the pending toggles stay.
    void Init() override;
    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    // The mission place: a block with each name; the state place: a line
    // with each name that is on, then one per pending toggle.
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const override;
    // 13077 at the end of a load: the pending toggles read from a saved
    // state fall due at the time they were saved with, on the clock the
    // state brought back.
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(eEvents);

protected:
    // The id's pending toggle, made when there is none.
    eDelayedEvent* GetDelayed(const eEventId& id);

private:
    // A toggle read from a saved state, whose time is still counted from
    // the clock at the read.
    struct eLoaded {
        eEventId id;
        uint64_t left;
    };

    eMap events_;
    std::vector<eDelayedEvent> pending_;
    std::vector<eLoaded> loaded_;
};

}  // namespace xHelper
