// A laboratory's stored form: its finished inventions and its queue.
#include <exception>

#include "base/console.h"
#include "base/debug.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventor.h"
#include "game/inventions/inventions_laboratory.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Writes and reads a laboratory as keyed items: a line for each finished invention and a block for
// each research, whose text is the invention's name and whose body is the Inventor's own. Only
// names are stored, so loading looks each one up in the inventions database again; an unknown name
// is reported and dropped, and the rest still loads. Entries are appended as read, which keeps the
// order of both lists.
constexpr xConsole::eMode kError = 3;
constexpr xDebug::eWhere kMissingInvented{"Inventions/Laboratory", 349};

}  // namespace

void Laboratory::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // The whole list is written, names shared with the prototype included; the IsInvented test in
    // LoadIt keeps those from doubling.
    for (const eTag& name : invented_)
        writer["inventedinvention"] << name.str();
    for (const std::unique_ptr<Inventor>& inventor : inventors_) {
        xIo::xSdl::eWriter::eBlock block(writer, "inventor");
        // An inventor without an invention gets an empty name, which LoadIt treats like an unknown
        // one and skips with its block.
        writer << (inventor->invention ? inventor->invention->name.str() : string()) << xIo::xSdl::endl;
        inventor->Store(writer);
    }
}

void Laboratory::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Opening and closing marks go to the base class before any key is compared.
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("inventedinvention")) {
        string text;
        item >> text;
        const InventionInfo* record = FindInvention(eTag(text));
        if (!record) {
            xDebug::Warning(0, kMissingInvented,
                            "Invented invention " + text + " not found while loading laboratory. Invention skipped");
            return;
        }
        // An instance starts with its prototype's list and reads it again.
        if (!IsInvented(record->name))
            invented_.push_back(record->name);
    } else if (item.IsKey("inventor")) {
        string text;
        item >> text;
        const InventionInfo* record = text.empty() ? nullptr : FindInvention(eTag(text));
        if (!record) {
            xConsole::eWriter(kError) << "can't find invention " << text << " while loading laboratory. Invention "
                                      << text << " ignored." << xConsole::endl;
            // The block's body is still unread here; skipping it keeps the Inventor's items from
            // being taken for the laboratory's own.
            item.Reader().SkipBlock(true);
            return;
        }
        // The Inventor gets the reader itself and takes its body from there. Appending matters:
        // the front of the queue is the research that advances.
        inventors_.push_back(std::make_unique<Inventor>(record, item.Reader()));
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
