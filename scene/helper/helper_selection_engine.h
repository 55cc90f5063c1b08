#pragma once
// Selection engines: the objects a selector creates by name that fill a list
// of entities, their registry, and the one-line summary the editor shows.
//
//     std::unique_ptr<xHelper::xSelection::eEngine> engine(
//         xHelper::xSelection::eEngine::IR_Create("advanced"));
//     std::vector<xEntity::eEntity*> found;
//     engine->Select(&found, false);
#include <vector>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {
class eSearch;
namespace xSelection {
class eEngine;
using eEntities = std::vector<xEntity::eEntity*>;
}  // namespace xSelection
}  // namespace xHelper

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xHelper::xSelection::eEngine, const char*>,
                           xHelper::xSelection::eEngine);

namespace xHelper::xSelection {

// The text of a summary: tokens separated by one space, none before the
// first token of a fresh summary.
class SCENE_API eDumper {
public:
    // Appends the token, one space first unless the flag says not to; the
    // flag is cleared.
    void Token(const string& token);

    string text;
    // No separator before the next token.
    bool glued = true;
};

class SCENE_API eEngine : public eIR_Item<eEngine, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eEngine, const char*>;

    ~eEngine() override;

    // Appends the selected entities to out (not emptied first); only actors
    // when asked. Nothing in the base.
    virtual void Select(eEntities* out, bool onlyActors);
    // Whether the engine holds no settings of its own; true in the base.
    virtual bool Empty() const;
    // Appends the engine's summary; nothing in the base.
    virtual void Dump(eDumper& dumper) const;
    // The engine's settings as reflection parameters; none in the base.
    virtual void RIX_Handle();
    // Offers the helper ids the engine refers to; nothing in the base.
    virtual void Search(eSearch& search);
    // Kept for engines of other libraries; nothing calls it.
    virtual void Hook(void* data);

    // Shuffles the list with the generator in force: element i swaps with
    // element (draw mod (i + 1)) for i from 1 up.
    static void Randomize(eEntities* list);
};

}  // namespace xHelper::xSelection
