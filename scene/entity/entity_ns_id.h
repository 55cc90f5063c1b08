#pragma once
// The identity of a script notification: its name and, for a registered
// class, its registration number. Subscriptions and the class registry look
// notifications up by it.
//
//     const xEntity::eNotifyScriptId every{nullptr, -1};   // every notification
//     const xEntity::eNotifyScriptId spawn{"spawn", -1};   // by name
//     if (subscribed == notify.IR_Id()) ...                // subscribed's rule
#include "scene/scene_api.h"

namespace xEntity {

struct SCENE_API eNotifyScriptId {
    const char* name = nullptr;
    int id = -1;

    // Equal when this id is not negative and both numbers agree, or else
    // when both names are null or the same text. The left side decides
    // whether numbers count: a subscription by name matches a registered
    // class of that name whatever its number.
    bool operator==(const eNotifyScriptId& other) const;
    // No name: the id that stands for every script notification.
    bool Every() const { return name == nullptr; }
};

}  // namespace xEntity
