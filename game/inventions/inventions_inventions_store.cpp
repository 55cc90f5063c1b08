// The scene's research in stored missions and saved games.
#include <exception>

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/inventions/inventions_inventor.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Writes the finished kingdom-wide inventions and the running research as blocks, and reads them
// back one block at a time. Both kinds of block begin with the invention's name, which Named turns
// into a record before the rest of the block is read. A block that cannot be used is reported and
// skipped, so loading goes on with the next one.
constexpr xConsole::eMode kError = 3;

// The invention the block's value names; none known: reported, the block skipped.
const InventionInfo* Named(xIo::xSdl::eReaderIterator& item)
{
    string name;
    item >> name;
    if (const InventionInfo* record = name.empty() ? nullptr : FindInvention(eTag(name)))
        return record;
    xConsole::eWriter(kError) << "can't find invention " << name << " while loading invention manager. Invention "
                              << name << " ignored." << xConsole::endl;
    // The block's remaining items must be passed over, or they would be read as items of the
    // scene's research.
    item.Reader().SkipBlock(true);
    return nullptr;
}

}  // namespace

void Inventions::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // A kingdom with an empty list leaves no block.
    for (const auto& [kingdom, list] : kingdoms_)
        for (const eTag& name : *list) {
            xIo::xSdl::eWriter::eBlock block(writer, "inventedinvention");
            writer << name.str() << xIo::xSdl::endl;
            kingdom.StoreItems(writer);
        }
    for (const std::unique_ptr<Inventor>& inventor : inventors_) {
        xIo::xSdl::eWriter::eBlock block(writer, "inventor");
        writer << (inventor->invention ? inventor->invention->name.str() : string()) << xIo::xSdl::endl;
        inventor->Store(writer);
    }
}

void Inventions::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The opening and closing marks belong to the base class and carry no key to compare.
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing))
        eExtender::LoadIt(item);
    else if (item.IsKey("inventedinvention"))
        LoadInvented(item);
    else if (item.IsKey("inventor"))
        LoadInventor(item);
    else {
        // Keys unknown here are offered to the base class first, then passed over.
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void Inventions::LoadInvented(xIo::xSdl::eReaderIterator& item)
{
    const InventionInfo* record = Named(item);
    if (!record)
        return;
    KingdomDescriptor kingdom;
    kingdom.Load(item.Reader());
    // Makes the kingdom's list if there is none yet, and ignores a name stored twice.
    AddInvented(kingdom, record->name);
}

void Inventions::LoadInventor(xIo::xSdl::eReaderIterator& item)
{
    const InventionInfo* record = Named(item);
    if (!record)
        return;
    try {
        // This constructor charges nobody. Blocks are appended in stored order, so the queue keeps
        // its order and the same research stays in front.
        inventors_.push_back(std::make_unique<Inventor>(record, item.Reader()));
    } catch (const std::exception& error) {
        xConsole::eWriter(kError) << error.what() << xConsole::endl;
        item.Reader().SkipBlock(true);
    }
}

}  // namespace Game
