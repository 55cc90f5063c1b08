// The grass patterns: "/set/grass.set" read into the ordered list that cells
// name by position.
#include "scene/land/land_grass_patterns.h"

#include <algorithm>

#include "base/text.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity_raw_id.h"

namespace xScene::xLand::xGrass {

namespace {

// Lower case with forward slashes, as raw ids are written.
string RawName(string text)
{
    // For example, "Nature\Grass_A" becomes "nature/grass_a".
    AsciiLower(&text);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

string Lower(string text)
{
    AsciiLower(&text);
    return text;
}

// The items of "models": each names a prototype, with an optional tag.
void LoadModels(xIo::xSdl::eReader& reader, ePattern& pattern)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        ePattern::eModel model;
        model.name = RawName(it.Token().text);
        // A string straight after the name is its tag: in "nature/grass_a" "dry" nature/grass_b,
        // dry goes to the first model and the bare name starts the next. An empty tag is read but
        // not set.
        if (reader.Test(xIo::xSdl::lexString)) {
            const string tag = Lower(reader.GetString());
            if (!tag.empty())
                model.tag = eTag(tag);
        }
        // eModel declares a copy constructor and no move constructor, so this copies; the skeleton
        // pointer is not carried over.
        pattern.models.push_back(std::move(model));
    }
}

// When a pattern is extended, models are added to those it has, the density is replaced, and the
// two flags can be turned on but not off.
void LoadPattern(xIo::xSdl::eReader& reader, ePattern& pattern)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("models"))
            LoadModels(reader, pattern);
        else if (it.IsKey("dencity"))
            pattern.density = reader.GetFloat();
        else if (it.IsKey("strictangle"))
            pattern.strictAngle = true;
        else if (it.IsKey("canburn"))
            pattern.canBurn = true;
        else {
            // Other keys are not the grass's: passed over.
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

}  // namespace

const char* const ePatterns::file_name = "/set/grass.set";
int ePatterns::id = -1;

void ePatterns::GM_Create()
{
    if (!xIo::xRepository::Exist(file_name))
        return;
    xIo::xSdl::eReader reader(file_name, 0);
    Load(reader);
}

void ePatterns::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        const string name = it.Token().text;
        // Cells name patterns by position, so a known name is extended in place and a new one goes
        // to the end; existing positions never shift.
        const int at = Find(name);
        if (at < 0) {
            list_.emplace_back();
            list_.back().name = name;
        }
        LoadPattern(reader, list_[size_t(at < 0 ? int(list_.size()) - 1 : at)]);
    }
}

// The entity is not examined here; a prototype that cannot be had shows up when Skeleton() throws.
void ePatterns::Preload()
{
    for (const ePattern& pattern : list_)
        for (const ePattern::eModel& model : pattern.models)
            xEntity::xRaw::eId(model.name).Entity();
}

// The patterns and their flattened lists stay, so positions held by cells remain valid, and
// Skeleton() makes a new instance when next asked.
void ePatterns::Clear()
{
    for (ePattern& pattern : list_)
        for (ePattern::eModel& model : pattern.models)
            model.ReleaseSkeleton();
}

int ePatterns::Find(const string& name) const
{
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name)
            return int(i);
    return -1;
}

}  // namespace xScene::xLand::xGrass
