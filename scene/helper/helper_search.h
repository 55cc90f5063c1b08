#pragma once
// Searches over the mission's helpers: every searchable object reports the
// values it refers to, typed by a search id, to the search object visiting
// it; a find lists the objects holding a matching value, a replace also
// rewrites the value in place.
//
//     xHelper::eSearchFind find(xHelper::SID_ZONE, &zone, nullptr);
//     for (xHelper::eSearchable* holder : find.Process()) ...
//
//     void eGate::Search(xHelper::eSearch& search)   // a searchable reports
//     {
//         xHelper::SearchZone(search, zone_);
//         xHelper::SearchText(search, title_);
//     }
//
// The roots of every search (sources), the scopes that restrict where a
// match counts, and the kinds of value (ids) are process-wide registries in
// registration order.
#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "scene/scene_api.h"

class eTag;

namespace xHelper {

class eRemapableId;
class eSearchable;

class SCENE_API eSearch {
public:
    class eSource;
    class eScope;
    class eId;
    // The address of one value of an id's kind.
    using ePattern = void*;

    eSearch() = default;
    eSearch(const eSearch&) = delete;
    eSearch& operator=(const eSearch&) = delete;
    virtual ~eSearch();

    // Enters and leaves a scope; nothing in the base.
    virtual void Push(const eScope* scope);
    virtual void Pop();
    // Lets the object report its values.
    virtual void Search(eSearchable& searchable);
    // A reported value of the id's kind; nothing in the base.
    virtual void Test(const eId* id, ePattern value);
};

}  // namespace xHelper

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xHelper::eSearch::eSource);
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xHelper::eSearch::eScope);
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xHelper::eSearch::eId);

namespace xHelper {

// A root of every search, listed while it exists.
class SCENE_API eSearch::eSource : public eIntrusiveRegistrator<eSearch::eSource> {
public:
    virtual ~eSource();
    // Visits the source's searchable objects.
    virtual void Search(eSearch& search) = 0;
};

// A named part of the objects searched, listed while it exists.
class SCENE_API eSearch::eScope : public eIntrusiveRegistrator<eSearch::eScope> {
public:
    virtual ~eScope();
    virtual const char* Name() const = 0;
};

// A kind of searchable value; its operations take the addresses of values
// of its kind.
class SCENE_API eSearch::eId : public eIntrusiveRegistrator<eSearch::eId> {
public:
    virtual ~eId();
    virtual bool IsEmpty(const void* value) const = 0;
    virtual bool Match(const void* value, const void* pattern) const = 0;
    // Rewrites the pattern's occurrence in the value by the replacement.
    virtual void Replace(void* value, const void* pattern, const void* replacement) const = 0;
    virtual bool Replaceable() const = 0;
    virtual bool Compatible(const void* replacement, const void* pattern) const = 0;
    virtual const char* Name() const = 0;
    // Serves a pattern to the editor as a parameter of that name.
    virtual void ServePattern(const char* name, void* pattern) const = 0;
    virtual void* CreatePattern() const = 0;
    virtual void DestroyPattern(void* pattern) const = 0;
};

// The reporters that searchable objects call: each tests its value under its
// kind's id. A null command name is reported as the empty name.
SCENE_API void SearchCommand(eSearch& search, const char* name);
SCENE_API void SearchTrigger(eSearch& search, eRemapableId& id);
SCENE_API void SearchWaypoint(eSearch& search, eRemapableId& id);
SCENE_API void SearchZone(eSearch& search, eRemapableId& id);
SCENE_API void SearchTag(eSearch& search, eTag& tag);
SCENE_API void SearchSquad(eSearch& search, eTag& tag);
SCENE_API void SearchText(eSearch& search, const string& text);

}  // namespace xHelper
