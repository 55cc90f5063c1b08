// "test_accuratecost" (radius): a load test of the land walk around the
// first selected entity.
#include <cmath>
#include <numbers>

#include "base/console.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "scene/scene/internal/scene_console_commands.h"
#include "script/conversion.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_link_commands.h"
#include "scene/pp/internal/pp_random.h"
#include "scene/pp/pp_cost.h"

namespace xPather {
namespace {

constexpr xConsole::eMode kInfo = 1;
constexpr xConsole::eMode kFailure = 3;
constexpr int kRounds = 10000;
// 10000 rounds at 100 a mark print 100 marks.
constexpr int kRoundsPerMark = 100;

// The distance is drawn evenly rather than by area, so the points crowd towards the centre: about
// half of them fall within half the radius, which is a quarter of the disc.
Vec2 Around(const Vec2& centre, float radius)
{
    const float angle = xInternal::Fraction() * 2 * std::numbers::pi_v<float>;
    const float distance = xInternal::Fraction() * radius;
    return Vec2(centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance);
}

class eAtomTestAccurateCost : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Without an argument the radius stays 0, and the walks start at the entity's own
        // position.
        int radius = 0;
        if (begin != end)
            xScript::xConversion::Get(&radius, *begin);
        xApp::eSelectionRequest request;
        eEvent(xApp::EVENT_SELECTION_REQUEST, &request).Send();
        // Further selected entities are ignored; a null first entry counts as no selection.
        if (request.entities.empty() || !request.entities[0]) {
            xConsole::eWriter(kFailure) << "Selection must include 1 entity" << xConsole::endl;
        } else {
            xEntity::eEntity* entity = request.entities[0];
            const Vec2 centre(entity->Position().x, entity->Position().y);
            // Counting from 1 puts the mark after a full hundred, the last one with round 10000.
            for (int round = 1; round <= kRounds; ++round) {
                const Vec2 from = Around(centre, float(radius));
                Vec2 to = Around(centre, float(radius));
                const eHandle handle(entity);
                // Only the end is clipped; the start is used as drawn.
                handle.Clip(to);
                // The base integrator prices the land without obstacle areas. Its cost is dropped,
                // since the walk is run for its load alone.
                eAccurateCostIntegrator(handle, from).Step(to);
                if (round % kRoundsPerMark == 0)
                    xConsole::eWriter(kInfo) << "*" << xConsole::endl;
            }
            xConsole::eWriter(kInfo) << "test complete" << xConsole::endl;
        }
        // The script gets 0 after a missing selection too, so the outcome shows only in the
        // console.
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

// Registered by library.cpp in the console's table.
xScript::eAtom* xInternal::MakeTestAccurateCost() { return new eAtomTestAccurateCost; }

}  // namespace xPather
