#pragma once
// The options group "video": the player's screen, filtering and gamma
// choices of this library, and those of the libraries that draw.
#include "loombase/options.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eVideoOptions : public eOptions::eGroup {
public:
    const char* Name() const override { return "video"; }
};

}  // namespace xRender
