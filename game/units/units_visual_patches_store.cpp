// The applied patches in the mission file, and the console's list of the
// patches there are.
#include <algorithm>

#include "base/console.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_visual_patches_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "script/atom.h"

namespace Game {
namespace {

// Ignores the five evaluation arguments and walks the whole patch database, so the output does not
// depend on which patches a mission has applied.
class ShowAllAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        for (const VisualPatchData& patch : VisualPatchesDB::Get().Patches())
            xConsole::eWriter(0) << "Visual patch {name = " << patch.name << ", status = avaliable}";
        return nullptr;
    }
};

}  // namespace

// The atom is allocated with plain new and handed over as a raw pointer; nothing here keeps or
// frees it.
xScript::eAtom* VisualPatchesManager::MakeShowAllCommand() { return new ShowAllAtom; }

void VisualPatchesManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    // The base class writes its part first, then one "applied_patch" key follows per name, in list
    // order. LoadIt takes those keys back one at a time.
    eExtender::Store(writer, prototype);
    for (const string& name : appliedPatches_)
        writer["applied_patch"] << name;
}

void VisualPatchesManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Positions of the iterator that are not on an item carry nothing to read and are passed by.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("applied_patch")) {
        string name;
        item >> name;
        // The list holds each name once, whatever the file repeats.
        if (std::find(appliedPatches_.begin(), appliedPatches_.end(), name) == appliedPatches_.end())
            appliedPatches_.push_back(name);
    } else {
        SkipItem(item);
    }
}

}  // namespace Game
