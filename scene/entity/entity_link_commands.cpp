// "g_link" and "g_linkToStructure": the selected entities linked by hand.
#include "scene/entity/entity_link_commands.h"

#include "base/console.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "scene/scene/internal/scene_console_commands.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_structure.h"

namespace xApp {

eSelectionRequest::~eSelectionRequest() = default;

}  // namespace xApp

namespace xEntity {
namespace {

// The console's line for a selection of other than two entities.
constexpr xConsole::eMode kFailure = 3;

// Runs link with the two selected entities, first and second.
template <void (*Link)(eEntity*, eEntity*)>
class eAtomLink : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xApp::eSelectionRequest request;
        eEvent(xApp::EVENT_SELECTION_REQUEST, &request).Send();
        if (request.entities.size() != 2)
            xConsole::eWriter(kFailure) << "Selection must include 2 entities" << xConsole::endl;
        else
            Link(request.entities[0], request.entities[1]);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

void LinkAny(eEntity* entity, eEntity* carrier) { LinkToPlace(entity, carrier, xLinkage::PLACE_NONE); }

}  // namespace

// Registered by library.cpp in the console's table.
xScript::eAtom* xInternal::MakeLinkCommand() { return new eAtomLink<&LinkAny>; }
xScript::eAtom* xInternal::MakeLinkToStructureCommand() { return new eAtomLink<&LinkToStructure>; }

}  // namespace xEntity
