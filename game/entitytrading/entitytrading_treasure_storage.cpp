// The keepers' stored forms and their reflection.
#include "game/entitytrading/entitytrading_treasure_keeper.h"

#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kWhere{"treasures", 0};

// The kind of a stored name; an unknown one is reported, and -1 tells the
// caller to skip the amount.
int StoredKind(const string& name)
{
    const int kind = TreasureKeeper::KindFromName(name);
    if (kind != TreasureKeeper::kUnknownKind)
        return kind;
    ReportError(kWhere, "Unknown treasure kind " + name);
    return -1;
}

}  // namespace

void TreasureKeeper::Store(xIo::xSdl::eWriter& writer) const
{
    for (int kind = 0; kind < kKinds; ++kind)
        if (IsUsed(kind))
            writer[KindName(kind)] << Get(kind);
    if (Registered())
        writer["id"] << id_;
}

void TreasureKeeper::Load(xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        uint32_t id = kUnregistered;
        float amount = 0.0f;
        if (item.IsKey("id")) {
            item >> id;
            TakeLoadedId(id);
            continue;
        }
        item.MarkHandled();
        const string name = item.Token().text;
        if (!reader.Test(lexInt) || name == KindName(0) || name == KindName(1)) {
            // The flat list: a kind name and its amount.
            const int kind = StoredKind(name);
            if (kind >= 0) {
                reader >> amount;
                SetSlot(kind, amount);
            }
            reader.SkipBlock(true);
            continue;
        }
        // The counted block: its name, a count, {kind amount} blocks, then {id n}.
        int count = 0;
        reader >> count;
        if (count != 0 && !reader.Start()) {
            StoredKind(name);  // a flat entry of an unknown kind
            reader.SkipBlock(true);
            continue;
        }
        for (int index = 0; index < count && reader.Start(); ++index) {
            reader.GetToken(lexBlockStart);
            string kindName;
            reader >> kindName;
            const int kind = StoredKind(kindName);
            if (kind >= 0) {
                reader >> amount;
                SetSlot(kind, amount);
            }
            reader.SkipBlock(false);
        }
        if (reader.Start()) {
            reader.GetToken(lexBlockStart);
            if (reader.Test(lexIdent)) {
                reader.GetIdent(true);
                reader >> id;
                TakeLoadedId(id);
            }
            reader.SkipBlock(false);
        }
        reader.SkipBlock(true);
    }
}

void Cost::Store(xIo::xSdl::eWriter& writer) const
{
    for (int kind = 0; kind < kKinds; ++kind)
        writer << KindName(kind) << Get(kind) << xIo::xSdl::endl;
    if (Registered())
        writer << xIo::xSdl::begb << xIo::xSdl::ident("id") << StoredId() << xIo::xSdl::endb;
}

void Cost::Load(xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    while (!reader.End() && !reader.Test(lexEos)) {
        if (reader.Start()) {
            // The id block; a block naming a kind (the plain form some
            // definitions give a price in) holds its amount.
            reader.GetToken(lexBlockStart);
            const string key = reader.GetIdent(true);
            if (key == KindName(0) || key == KindName(1)) {
                float amount = 0.0f;
                reader >> amount;
                Set(KindFromName(key), amount);
            } else {
                uint32_t id = kUnregistered;
                reader >> id;
                TakeLoadedId(id);
            }
            reader.SkipBlock(false);
            continue;
        }
        string name;
        float amount = 0.0f;
        reader >> name >> amount;
        const int kind = StoredKind(name);
        if (kind >= 0)
            Set(kind, amount);
    }
}

void ServeTreasureKeeper(const char* name, TreasureKeeper& keeper)
{
    if (!xRix::SublevelBegin(name))
        return;
    for (int kind = 0; kind < TreasureKeeper::kKinds; ++kind) {
        const char* kindName = TreasureKeeper::KindName(kind);
        // A file load reads into the values without telling a change:
        // whatever differs afterwards was read or set.
        bool used = keeper.IsUsed(kind);
        xRix::Param(kindName, used);
        if (used != keeper.IsUsed(kind))
            keeper.SetUsed(kind, used);
        if (!keeper.IsUsed(kind))
            continue;
        float amount = keeper.Get(kind);
        xRix::Param((string("count ") + kindName).c_str(), amount);
        if (amount != keeper.Get(kind))
            keeper.Set(kind, amount);
    }
    xRix::SublevelEnd();
}

}  // namespace Game
