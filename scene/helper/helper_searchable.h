#pragma once
// The base of everything a helper search visits (helpers, triggers): a
// reflected object that reports the values it refers to.
//
//     class eGate : public xHelper::eSearchable {
//         void Search(xHelper::eSearch& search) override { xHelper::SearchZone(search, zone); }
//     };
#include "rix/server.h"
#include "scene/scene_api.h"

namespace xHelper {

class eSearch;

class SCENE_API eSearchable : public xRix::eServer {
public:
    ~eSearchable() override;
    // Reports what the object refers to; nothing in the base.
    virtual void Search(eSearch& search);
};

}  // namespace xHelper
