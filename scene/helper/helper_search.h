#pragma once
// The search object that the editor passes down a tree of helpers and script
// items; each searchable object reports to it what it refers to.
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eSearch {
public:
    eSearch() = default;
    eSearch(const eSearch&) = delete;
    eSearch& operator=(const eSearch&) = delete;
    virtual ~eSearch();
};

}  // namespace xHelper
