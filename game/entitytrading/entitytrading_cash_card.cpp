// The cash card's kinds and stored form.
#include "game/entitytrading/entitytrading_cash_card.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Utils {
namespace {

// Sets up cash cards and moves them to and from their stored form. Store and Load share the same
// keys, but the kind is not among them, so a card must be constructed with the right kind before
// it is loaded.
constexpr size_t kClassesReserved = 8;

}  // namespace

int CashCard::KindFromName(const string& name)
{
    if (name == KindName(kTax))
        return kTax;
    return name == KindName(kPersonal) ? kPersonal : kUnknownKind;
}

CashCard::CashCard()
{
    classes.reserve(kClassesReserved);
    keeper.SetUsed(0, true);
}

CashCard::CashCard(Kind kind, float satietyBarrier) : CashCard()
{
    this->kind = kind;
    this->satietyBarrier = satietyBarrier;
}

void CashCard::Store(xIo::xSdl::eWriter& writer) const
{
    // A set flag is written as a bare key and a cleared one as nothing, so loading can turn a flag
    // on but never off.
    if (canGetFromCard)
        writer["cangetfromcard"];
    if (canPutToCard)
        writer["canputtocard"];
    writer["satietybarrier"] << satietyBarrier;
    if (!classes.empty()) {
        xIo::xSdl::eWriter::eBlock block(writer, "classes");
        for (const eTag& name : classes)
            writer << name.str();
    }
    // The classes block has closed with its scope by now, so the keeper's block stands beside it,
    // not inside.
    xIo::xSdl::eWriter::eBlock block(writer, "treasurekeeper");
    keeper.Store(writer);
}

void CashCard::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("cangetfromcard")) {
            canGetFromCard = true;
        } else if (item.IsKey("canputtocard")) {
            canPutToCard = true;
        } else if (item.IsKey("satietybarrier")) {
            item >> satietyBarrier;
        } else if (item.IsKey("classes")) {
            // Stored classes replace those the card had. A card stored without classes has no such
            // entry, and loading it keeps the present ones.
            classes.clear();
            classes.reserve(kClassesReserved);
            // The names run to the end of the statement; the test for the reader's end stops the
            // loop on input that breaks off early.
            while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
                classes.emplace_back(reader.GetString());
        } else if (item.IsKey("treasurekeeper")) {
            keeper.Load(reader);
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game::Utils
