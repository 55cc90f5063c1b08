// The scene's extender collection: creation, the quant lists, the forwards
// in id order, and the extender blocks of the scene files.
#include "scene/scene/scene_extenders.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/server_ref.h"
#include "scene/land/land_queries.h"

namespace xScene {
namespace {

// Holds a scene's extenders in a table indexed by kind id and spreads each operation over them.
// Additions and removals lead to E_OnChange, which moves the shared change stamp and rebuilds
// three quant lists; Quant reads those lists, while painting, synchronisation, debug output and
// reflection walk the table itself. Extenders get in through Init, through Demand when code asks
// for a kind, or through Load when a file names one. Delete, also run by the destructor, clears
// the lists before the table.
constexpr char kFile[] = "scene_extenders";
constexpr xDebug::eWhere kUnknown{kFile, 90};
constexpr xDebug::eWhere kWhileDeleting{kFile, 211};

// Registration names in ascending order of their bytes taken as unsigned.
bool NameBefore(const eExtender* a, const eExtender* b)
{
    return std::strcmp(a->E_Name(), b->E_Name()) < 0;  // strcmp compares as unsigned char
}

struct eDestroyer {
    void operator()(eExtender* extender) const { extender->E_Destroy(); }
};

}  // namespace

// Shared by all collections and starting at 1, so code that keeps a stamp can use 0 for "nothing
// found yet".
uint64_t eExtenders::changeStamp_ = 1;

eExtenders::eExtenders() = default;

// Emptied here and not left to the base destructor, because virtual calls such as E_OnChange reach
// this class only while its own destructor runs.
eExtenders::~eExtenders() { Delete(); }

void eExtenders::Init()
{
    // All create-at-start kinds are placed before the first Init call, so an extender's Init can
    // find the others whatever their ids.
    for (const auto& record : eExtender::IR_Infos()) {
        const auto& info = static_cast<const eExtender::eStaticInfo&>(record);
        if (!info.autoCreate || !info.create)
            continue;
        E_Add(eExtender::E_SafeCreateObject(info.create));
    }
    // Init may fetch further kinds and so grow the table: index afresh.
    for (size_t id = 0; id < E_Objects().size(); ++id)
        if (eExtender* extender = E_Objects()[id])
            extender->Init();
}

eExtender* eExtenders::Demand(const eExtender::eStaticInfo& info)
{
    if (eExtender* present = E_Get(info.id))
        return present;
    // Held until placed, so that a failing announcement loses nothing.
    std::unique_ptr<eExtender, eDestroyer> extender(eExtender::E_Create(info.name));
    if (!extender)
        return nullptr;
    E_OnAdd(extender.get());
    E_Add(extender.get());
    return extender.release();
}

void eExtenders::E_OnAdd(eExtender*)
{
    if (deleting_)
        xDebug::Error(kWhileDeleting, "Attempting to create scene extender while deleting extenders");
}

void eExtenders::E_OnChange(eE_ChangeReason)
{
    ++changeStamp_;
    // A land or a clipper manager may have come or gone.
    GroundChanged();
    UpdateQuantables();
}

void eExtenders::UpdateQuantables()
{
    for (auto& list : quantables_)
        list.clear();
    for (eExtender* extender : E_Objects()) {
        if (!extender)
            continue;
        // The lists are sorted only at a rebuild, so a changed order or priority takes effect with
        // the next one. An order outside the three leaves the extender out of every list.
        const eExtender::eQuantInfo info = extender->QuantInfo();
        if (info.order >= ESQO_BeforeEntities && info.order <= ESQO_AfterEntities)
            quantables_[info.order - 1].push_back(extender);
    }
    // Stable: equal priorities keep their id order.
    for (auto& list : quantables_)
        std::stable_sort(list.begin(), list.end(), [] (const eExtender* a, const eExtender* b) {
            // Higher first: priorities 5, 9, 5 at ids 1, 2, 4 give the sequence 2, 1, 4.
            return a->QuantInfo().priority > b->QuantInfo().priority;
        });
}

const std::vector<eExtender*>& eExtenders::Quantables(eExtenderQuantOrder order) const
{
    static_assert(ESQO_AfterEntities == 3);
    // Unlike Quant, which ignores an order out of range, this clamps it: 7 becomes 3 and yields
    // quantables_[2]. Rebuilds refill the same vector, so the result must not be iterated across a
    // change.
    return quantables_[std::clamp<int>(order, ESQO_BeforeEntities, ESQO_AfterEntities) - 1];
}

void eExtenders::Quant(eExtenderQuantOrder order)
{
    if (order < ESQO_BeforeEntities || order > ESQO_AfterEntities)
        return;
    const std::vector<eExtender*>& list = quantables_[order - 1];
    // With 4 entries at the start, one removed during the second call ends the pass after i = 2,
    // and one added still leaves it at 4 calls.
    const size_t calls = list.size();
    // A kind made or removed during the pass rebuilds the list: it is read
    // afresh at each step, and never past its end.
    for (size_t i = 0; i < calls && i < list.size(); ++i)
        list[i]->Quant();
}

void eExtenders::PaintPrepare()
{
    for (size_t id = 0; id < E_Objects().size(); ++id)
        if (eExtender* extender = E_Objects()[id])
            extender->PaintPrepare();
}

void eExtenders::Paint()
{
    for (size_t id = 0; id < E_Objects().size(); ++id)
        if (eExtender* extender = E_Objects()[id])
            extender->Paint();
}

void eExtenders::Destroy()
{
    for (size_t id = 0; id < E_Objects().size(); ++id)
        if (eExtender* extender = E_Objects()[id])
            extender->Destroy();
}

void eExtenders::Sync(eSyncer& syncer) const
{
    for (size_t id = 0; id < E_Objects().size(); ++id)
        if (const eExtender* extender = E_Objects()[id])
            extender->Sync(syncer);
}

void eExtenders::GetDebugInfo(xDebug::eProcess* process)
{
    for (size_t id = 0; id < E_Objects().size(); ++id)
        if (eExtender* extender = E_Objects()[id])
            extender->GetDebugInfo(process);
}

void eExtenders::RIX_Handle(eExtenderRIXFlag flag, int places)
{
    for (size_t id = 0; id < E_Objects().size(); ++id) {
        eExtender* extender = E_Objects()[id];
        if (!extender)
            continue;
        const int flags = extender->RixFlags();
        if (!(flags & flag) || !(places & extender->StorePlace()))
            continue;
        xRix::eServer* server = extender->RIX_Server();
        if (!server)
            continue;
        // The bit eight places above the asked flag picks the form: with flag 2, bit 512 shows the
        // server as a parameter, and without it a sublevel is opened.
        if (flags & (flag << 8)) {
            xRix::Param(extender->E_Name(), server);
        } else if (xRix::SublevelBegin(extender->E_Name())) {
            server->RIX_Handle();
            xRix::SublevelEnd();
        }
    }
}

void eExtenders::Load(xIo::xSdl::eReader& reader, const string& name, eExtenderStorePlace place)
{
    string lower = name;
    AsciiLower(&lower);
    if (eExtender* present = E_Get(lower.c_str())) {
        present->LoadFrom(reader, place);
        return;
    }
    eExtender* extender = eExtender::E_Create(lower.c_str());
    if (!extender) {
        xDebug::Warning(0, kUnknown, format("Unknown scene extender \"%1%\"") % lower);
        reader.SkipBlock(true);
        return;
    }
    E_Add(extender);
    extender->LoadFrom(reader, place);
}

void eExtenders::Store(xIo::xSdl::eWriter& writer, int place) const
{
    std::vector<const eExtender*> stored;
    for (const eExtender* extender : E_Objects())
        if (extender && (extender->StorePlace() == ESP_All || extender->StorePlace() == place))
            stored.push_back(extender);
    std::stable_sort(stored.begin(), stored.end(), NameBefore);
    for (const eExtender* extender : stored)
        StoreBlock(writer, *extender, place);
}

void eExtenders::StoreBlock(xIo::xSdl::eWriter& writer, const eExtender& extender, int place)
{
    // An extender that writes nothing for the place still gets a block with its name, so its
    // LoadFrom has to accept an empty one.
    writer << xIo::xSdl::begb << extender.E_Name() << xIo::xSdl::endl << xIo::xSdl::stateof;
    extender.StoreTo(writer, static_cast<eExtenderStorePlace>(place));
    writer << xIo::xSdl::endbl;
}

void eExtenders::Delete()
{
    // Set first, so that an extender fetching a missing kind while it is being destroyed is
    // reported by E_OnAdd. No method sets it back.
    deleting_ = 1;
    for (auto& list : quantables_)
        list.clear();
    E_Clear();
    ++changeStamp_;
}

}  // namespace xScene
