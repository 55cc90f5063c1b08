#pragma once
// Scratch lists of the pather, one per call depth: a call takes the list of
// its depth for its lifetime, so that a planner called inside another (a
// goal that plans) never writes into the list its caller is reading. The
// lists are kept, with their room, from call to call.
//
//     xPather::xInternal::eScratch<xPather::eWaypoint> kept;
//     kept->push_back(point);              // empty when taken
#include <vector>

#include "scene/scene_api.h"

namespace xPather::xInternal {

// Made for the waypoints and the obstacle areas (pp_scratch.cpp); the
// tests reach it.
template <class T>
class SCENE_API eScratch {
public:
    eScratch();
    ~eScratch();
    eScratch(const eScratch&) = delete;
    eScratch& operator=(const eScratch&) = delete;

    std::vector<T>& operator*() const { return *list_; }
    std::vector<T>* operator->() const { return list_; }

private:
    std::vector<T>* list_;
};

}  // namespace xPather::xInternal
