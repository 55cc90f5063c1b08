// The test worlds' rows: one shared default and the units' own copies.
#include "rpg_rows.h"

#include <deque>
#include <set>

#include <stdexcept>

#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/magic/magic_rpg_module.h"
#include "scene/entity/entity_api.h"

namespace Game::Test {
namespace {

EffectorValues MakeDefault()
{
    EffectorValues row;
    row.maxhealth = 100.0f;
    row.maxmana = 100.0f;
    row.Distance = ReachValues{0.0f, 0.0f, 0.0f, 0.0f, 0};
    // Already in radians: Reset converts no more.
    row.Angle = ReachValues{0.5f, 0.0f, 0.5f, 0.0f, 1};
    row.minDistance = 15.0f;
    row.maxDistance = 15.0f;
    return row;
}

// Rows live to the end of the program, so that a module freed and another
// made at its address never reads a freed row.
struct OwnRows {
    std::deque<EffectorValues> rows;
    std::set<const EffectorValues*> owned;
};

OwnRows& Rows()
{
    static OwnRows rows;
    return rows;
}

class TestRpgModule : public RPGModule {
public:
    TestRpgModule() { row = &DefaultTestRow(); }
    eResource* NewObject(unsigned long) const override { return new TestRpgModule; }
    void Load(xIo::xSdl::eReader& reader) override
    {
        const RpgParamsTable* table = Application::Instance().GetRPGParamsDB();
        try {
            if (table && Owner())
                row = &table->Find(eTag(xEntity::Name(Owner())));
        } catch (const std::runtime_error&) {
            // The test world's type has no row there: the one it has stays.
        }
        eExtender::Load(reader);
    }
};

}  // namespace

xEntity::eExtender* MakeTestRpg() { return new TestRpgModule; }

const EffectorValues& DefaultTestRow()
{
    static const EffectorValues row = MakeDefault();
    return row;
}

EffectorValues& OwnRow(RPGModule* rpg)
{
    OwnRows& rows = Rows();
    if (rpg->row && rows.owned.count(rpg->row))
        return const_cast<EffectorValues&>(*rpg->row);
    EffectorValues& row = rows.rows.emplace_back(rpg->Row());
    rows.owned.insert(&row);
    rpg->row = &row;
    return row;
}

EffectorValues& OwnRow(const xEntity::eEntity* unit) { return OwnRow(RPGModule::Get(unit)); }

}  // namespace Game::Test
