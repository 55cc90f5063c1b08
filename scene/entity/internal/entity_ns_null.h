#pragma once
// The null script notification: what Current() answers while none is
// alive. Defined in library.cpp.
#include "scene/entity/entity_ns.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

class SCENE_LOCAL eNullNotifyScript final : public eNotifyScript {
public:
    eNullNotifyScript() : eNotifyScript(eUnlisted{}) {}

    const eInfo* IR_Info() const override { return nullptr; }
    eNotifyScriptId IR_Id() const override { return {"null", -1}; }
    // Another unlisted object like this one.
    eNotifyScript* NewObject() const override;
};

SCENE_LOCAL extern eNullNotifyScript nullNotifyScript;

}  // namespace xEntity::xInternal
