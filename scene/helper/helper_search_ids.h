#pragma once
// The kinds of searchable value the library registers, in this order:
// "trigger", "command", "waypoint", "zone", "event", "tag", "squad", "text"
// and "aids", and the scope "commands" that a trigger's condition and
// action are searched in.
//
//     xHelper::eSearchFind find(xHelper::SID_TRIGGER, &id, nullptr);
#include "base/string.h"
#include "loombase/tag.h"
#include "scene/helper/helper_actor_ids.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/helper/helper_search.h"
#include "scene/scene_api.h"

namespace xHelper {

// An id over values of type T: the untyped operations cast and forward.
template <class T>
class eUserSearch : public eSearch::eId {
public:
    bool IsEmpty(const void* value) const final { return IsEmptyT(*static_cast<const T*>(value)); }
    bool Match(const void* value, const void* pattern) const final
    {
        return MatchT(*static_cast<const T*>(value), *static_cast<const T*>(pattern));
    }
    void Replace(void* value, const void* pattern, const void* replacement) const final
    {
        ReplaceT(*static_cast<T*>(value), *static_cast<const T*>(pattern), *static_cast<const T*>(replacement));
    }
    bool Compatible(const void* replacement, const void* pattern) const final
    {
        return CompatibleT(*static_cast<const T*>(replacement), *static_cast<const T*>(pattern));
    }
    void ServePattern(const char* name, void* pattern) const final { ServeT(name, *static_cast<T*>(pattern)); }
    void* CreatePattern() const final { return new T(); }
    void DestroyPattern(void* pattern) const final { delete static_cast<T*>(pattern); }

    virtual bool IsEmptyT(const T& value) const { return value.empty(); }
    virtual bool MatchT(const T& value, const T& pattern) const { return value == pattern; }
    virtual bool CompatibleT(const T&, const T&) const { return true; }
    virtual void ReplaceT(T& value, const T&, const T& replacement) const { value = replacement; }
    virtual void ServeT(const char* name, T& pattern) const = 0;
};

class SCENE_API eSearchIdCommand : public eUserSearch<string> {
public:
    const char* Name() const override { return "command"; }
    bool Replaceable() const override { return false; }
    // '*' matches any run; every other character matches itself.
    bool MatchT(const string& value, const string& pattern) const override;
    void ServeT(const char* name, string& pattern) const override;
};

class SCENE_API eSearchIdText : public eSearchIdCommand {
public:
    const char* Name() const override { return "text"; }
    // The text itself or its localised form.
    bool MatchT(const string& value, const string& pattern) const override;
};

// Helper ids, each kind offering its own choice of names to the editor.
class SCENE_API eSearchHelperId : public eUserSearch<eRemapableId> {
public:
    eSearchHelperId(const char* name, const char* browser) : name_(name), browser_(browser) {}
    const char* Name() const override { return name_; }
    bool Replaceable() const override { return true; }
    void ServeT(const char* name, eRemapableId& pattern) const override;

private:
    const char* name_;
    const char* browser_;
};

class SCENE_API eSearchIdEvent : public eUserSearch<eEventId> {
public:
    const char* Name() const override { return "event"; }
    bool Replaceable() const override { return true; }
    void ServeT(const char* name, eEventId& pattern) const override;
};

class SCENE_API eSearchIdTag : public eUserSearch<eTag> {
public:
    explicit eSearchIdTag(const char* name) : name_(name) {}
    const char* Name() const override { return name_; }
    bool Replaceable() const override { return true; }
    void ServeT(const char* name, eTag& pattern) const override;

private:
    const char* name_;
};

// Lists of actor ids: a list matches when it holds every id of the pattern.
class SCENE_API eSearchIdAids : public eUserSearch<eActorIds> {
public:
    const char* Name() const override { return "aids"; }
    bool Replaceable() const override { return true; }
    bool MatchT(const eActorIds& value, const eActorIds& pattern) const override;
    // As many ids as the pattern, or none.
    bool CompatibleT(const eActorIds& replacement, const eActorIds& pattern) const override;
    // Each pattern id's first occurrence removed (no replacement) or set to
    // the replacement id at its position.
    void ReplaceT(eActorIds& value, const eActorIds& pattern, const eActorIds& replacement) const override;
    void ServeT(const char* name, eActorIds& pattern) const override;
};

// The scope of a trigger's condition and action.
class SCENE_API eSCPCommand : public eSearch::eScope {
public:
    const char* Name() const override { return "commands"; }
};

SCENE_API extern const eSearch::eId* const SID_TRIGGER;
SCENE_API extern const eSearch::eId* const SID_COMMAND;
SCENE_API extern const eSearch::eId* const SID_WAYPOINT;
SCENE_API extern const eSearch::eId* const SID_ZONE;
SCENE_API extern const eSearch::eId* const SID_EVENT;
SCENE_API extern const eSearch::eId* const SID_TAG;
SCENE_API extern const eSearch::eId* const SID_SQUAD;
SCENE_API extern const eSearch::eId* const SID_TEXT;
SCENE_API extern const eSearch::eId* const SID_AIDS;
SCENE_API extern const eSearch::eScope* const SCP_COMMAND;

}  // namespace xHelper
