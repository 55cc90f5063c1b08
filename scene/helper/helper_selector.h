#pragma once
// A selector of entities for script items, chosen by the name of the
// selection engine it uses, its source.
#include "base/string.h"
#include "rix/server.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eSelector : public xRix::eServer {
public:
    ~eSelector() override;

    const char* RIX_Name() const override;

    // The name of the current engine; empty after construction.
    const string& Source() const { return source_; }

private:
    string source_;
};

}  // namespace xHelper
