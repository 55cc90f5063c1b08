#pragma once
// What the tests of volumes, components and targets share: prototypes read
// from a text at run time, instances of them, and a listener that logs the
// script notifications an entity hears.
//
//     auto proto = xTest::VolumePrototype("{skeleton {bone \"Hull\"}} {\"volumes\" {\"Hull\" {bone \"hull\"} {box 2 2 2}}}");
//     auto ship = xTest::InstanceOf(*proto);
#include <memory>
#include <string>

#include "entity_support.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_raw.h"
#include "tests/support/sdl_text.h"

namespace xTest {

// A prototype read from the body of an entity block under the raw id, set
// up as a prototype is after reading.
inline std::unique_ptr<xEntity::eEntity> VolumePrototype(const std::string& body, const char* id = "proto")
{
    eTextReader source("{entity " + body + "}");
    xEntity::eEntity* made = nullptr;
    xEntity::xRaw::Load(source.reader, &made, xEntity::xRaw::eId(id));
    std::unique_ptr<xEntity::eEntity> prototype(made);
    prototype->OnSetup();
    return prototype;
}

// An instance of the prototype.
inline std::unique_ptr<eOpenEntity> InstanceOf(const xEntity::eEntity& prototype)
{
    auto instance = std::make_unique<eOpenEntity>();
    instance->MakeInstanceLocal(&prototype, 0);
    return instance;
}

// Reads the items of the text into the entity as one entity block.
inline void LoadEntityText(xEntity::eEntity& entity, const std::string& text)
{
    eTextReader source(text);
    entity.Load(source.reader);
}

// Logs "<notification>" for every script notification the entity hears,
// and "<notification>:<effector id>" for an overlap's beginning.
class eScriptLog : public xEntity::eExtender {
public:
    explicit eScriptLog(strings* log) : log_(log) {}
    const char* Name() const override { return "script_log"; }
    eResource* NewObject(unsigned long) const override { return new eScriptLog(log_); }
    void OnNotifyScript(xEntity::eNotifyScript& notify, int) override
    {
        string line = notify.RIX_Name();
        if (auto* begin = dynamic_cast<xEntity::NS_OverlapBegin*>(&notify))
            line += ":" + std::to_string(begin->effector.data ? begin->effector.data->Id().Get() : -1);
        if (auto* custom = dynamic_cast<xEntity::NS_Custom*>(&notify))
            for (const auto& value : custom->Values())
                if (auto* component = dynamic_cast<const xEntity::NSV_component*>(value.get()))
                    line += ":" + component->data.str();
        log_->push_back(line);
    }

private:
    strings* log_;
};

// Attaches a script log to the entity that hears every notification.
inline void ListenScripts(eTestEntity& entity, strings* log)
{
    auto* listener = new eScriptLog(log);
    entity.ExtenderAdd(listener);
    listener->NotifyScript({nullptr, -1}, 0);
}

}  // namespace xTest
