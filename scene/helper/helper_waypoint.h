#pragma once
// A waypoint: a pointed mission helper that units, vehicles and patrols go
// to, joined to others by one-way transitions. A transition may carry a
// filter, made by its registered kind name, that decides which entities may
// take it and weighs the random choice among those that remain.
//
//     const xHelper::eRemapableId next = waypoint->GetTransitionFor(unit, cameFrom);
//     transition.CreateFilter("no filter");    // none: every entity, weight 1
#include <cstdint>
#include <vector>

#include "base/intrusive_registrator.h"
#include "base/named_enum.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/helper/helper_pointed.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xHelper::xWaypoint {
class eFilter;
}

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*>,
                           xHelper::xWaypoint::eFilter);

namespace xHelper::xWaypoint {

enum eDirection : int32_t {
    forward = 0,
    backward = 1,
};

// The base of transition filters, registered by kind name (case counts).
class SCENE_API eFilter : public xRix::eServer, public eIR_Item<eFilter, const char*> {
public:
    ~eFilter() override;
    // "weight", default while 1.
    void RIX_Handle() override;
    // Whether the entity (may be null) may take the transition.
    virtual bool Suitable(const xEntity::eEntity* entity) = 0;

    int32_t Weight() const { return weight_; }
    void Weight(int32_t weight) { weight_ = weight; }

private:
    int32_t weight_ = 1;
};

// The registered filter kind names, in registration order.
SCENE_API std::vector<const char*> FilterNames();
// A new filter of the kind first registered under exactly that name; null
// for none.
SCENE_API eFilter* CreateFilterByName(const char* name);

// One outgoing edge. A copy is a view: it shares the filter, which the
// waypoint owns.
class SCENE_API eTransition {
public:
    static const char* const rix_format;  // "[%1%] ---> [%2%]"
    static constexpr const char* kNoFilter = "no filter";

    eTransition() = default;
    explicit eTransition(const eRemapableId& to) : to_(to) {}

    const eRemapableId& To() const { return to_; }
    void To(const eRemapableId& to) { to_ = to; }
    eFilter* Filter() const { return filter_; }
    // The filter's weight, or 1 without one.
    uint32_t Weight() const { return filter_ ? uint32_t(filter_->Weight()) : 1u; }
    // The filter's registered name, or "no filter".
    const char* FilterName() const;

    // Destroys the filter, leaving none.
    void Free();
    // Replaces the filter by a new one of the named kind; "no filter" leaves
    // none. True when there is a filter afterwards.
    bool CreateFilter(const char* name);

private:
    eRemapableId to_;
    eFilter* filter_ = nullptr;
};

class SCENE_API eWaypoint : public ePointed {
public:
    using eTransitions = std::vector<eTransition>;

    // Visible, radius from "g_waypointRadius".
    eWaypoint();
    // Frees the filters; an id still set is reported as an error first.
    ~eWaypoint() override;

    // "waypoint".
    const char* RIX_Name() const override;
    // "id", "radius", "offsetz", the transitions, then the pointed helper's.
    void RIX_Handle() override;
    // The id's name.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    // The pointed helper's drawing, the id above it and the height offset.
    void Paint() override;

    const eRemapableId& Id() const { return id_; }
    void Id(const eRemapableId& id) { id_ = id; }
    const eTag& Group() const { return group_; }
    void Group(const eTag& group) { group_ = group; }
    float Radius() const { return radius_; }
    void Radius(float radius) { radius_ = radius; }
    float OffsetZ() const { return offsetZ_; }
    void OffsetZ(float offset) { offsetZ_ = offset; }
    eTransitions& Transitions() { return transitions_; }
    const eTransitions& Transitions() const { return transitions_; }

    // The position raised by the height offset: where units aim.
    Vec3 ExtractPosition() const;
    // The first transition to id, or -1.
    int TransitionFind(const eRemapableId& id) const;
    // The next waypoint for an entity that came from previous (either may
    // be empty): never straight back unless that is the only way left; one
    // draw of the generator in force when the weights sum to more than 0.
    eRemapableId GetTransitionFor(const xEntity::eEntity* entity, const eRemapableId& previous) const;
    // The waypoint before this one on a route that starts at first; empty
    // when first names no waypoint or no route leads here.
    eRemapableId GetReverseTransitionFor(const xEntity::eEntity* entity, const eRemapableId& first) const;

protected:
    // A depth-first search from here, each waypoint entered once: the id of
    // the first waypoint met with a transition to target, or empty.
    eRemapableId FindPrev(const eRemapableId& target) const;

private:
    SCENE_LOCAL void HandleTransitions();
    SCENE_LOCAL bool LoadTransition();
    SCENE_LOCAL void StoreTransitions();
    SCENE_LOCAL void EditTransitions();

    eRemapableId id_;
    eTag group_;
    float radius_;
    float offsetZ_ = 0;
    eTransitions transitions_;
};

}  // namespace xHelper::xWaypoint

template <>
SCENE_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xHelper::xWaypoint::eDirection>::Get();
