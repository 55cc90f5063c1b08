// A shop's part of the mission block: the commodity values that the
// mission changed on top of the global trading settings.
#include "base/console.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Trading {
namespace {

// Writes a shop's commodities as nested blocks, a "price_list" per kind and a "commodity" per id,
// and reads them back. Loading changes commodities in place and never adds one, so the shop's
// lists must be filled from the global settings first. An unknown kind or id is reported and its
// block skipped, and loading goes on with the next item.
constexpr xDebug::eWhere kMissingCommodityWhere{"EntityTrading/Shop", 284};

// The commodities of one "price_list" block of the list.
void LoadCommodities(PriceListBase& list, xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("commodity")) {
            SkipItem(item);
            continue;
        }
        string id;
        item >> id;
        if (Commodity* commodity = list.Find(eTag(id))) {
            // The same reader goes on into the commodity's own block, so values are laid over
            // those the commodity already has.
            commodity->Load(reader);
            continue;
        }
        ReportError(kMissingCommodityWhere,
                    "Warning: commodity <" + id + "> not found while loading mission trading settings");
        // Without this skip the entries inside the unknown commodity's block would be taken for
        // items of the price list.
        reader.SkipBlock(true);
    }
}

}  // namespace

void Shop::StoreMission(xIo::xSdl::eWriter& writer) const
{
    for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind) {
        const PriceListBase& list = GetPriceList(kind);
        if (list.Empty())
            continue;
        xIo::xSdl::eWriter::eBlock block(writer, "price_list");
        writer << KindName(kind) << xIo::xSdl::endl;
        for (const auto& commodity : list.Items()) {
            xIo::xSdl::eWriter::eBlock entry(writer, "commodity");
            // The id is the block's own value and comes before the stored fields, because
            // LoadCommodities needs it to find the commodity that will read them.
            writer << commodity->id.value.str() << xIo::xSdl::endl;
            commodity->Store(writer);
        }
    }
}

void Shop::LoadMission(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("price_list")) {
            SkipItem(item);  // "allowedcommodity", "deniedcommodity" and the rest
            continue;
        }
        string name;
        item >> name;
        const int32_t kind = KindFromName(name);
        // A negative kind has to be caught here, as GetPriceList would throw and end the loading
        // of the whole shop.
        if (kind < 0) {
            xConsole::eWriter(3) << "Unknown commodity type " << name << xConsole::endl;
            reader.SkipBlock(true);
            continue;
        }
        LoadCommodities(GetPriceList(kind), reader);
    }
}

}  // namespace Game::Trading
