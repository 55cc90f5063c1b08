/*
 * Carries the counters' text and tag fields between stored blocks, the property level and the
 * members. The tag functions are the text functions with a conversion around them, so both kinds
 * of field share one format.
 */
#include "game/triggerssystem/internal/triggerssystem_counter_fields.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"

namespace Game::TriggerSystem {

bool LoadTagField(xIo::xSdl::eReaderIterator& item, const char* key, eTag& tag)
{
    string text;
    // The tag is assigned only after the key matched; for another key it stays as it was.
    if (!LoadTextField(item, key, text))
        return false;
    tag = eTag(text);
    return true;
}

bool LoadTextField(xIo::xSdl::eReaderIterator& item, const char* key, string& text)
{
    if (!item.IsKey(key))
        return false;
    // A name a designer typed may stand bare.
    xIo::xSdl::eReader& reader = item.Reader();
    // Both spellings load alike: guards and "guards" give the same text.
    if (reader.Test(xIo::xSdl::lexIdent))
        text = reader.GetIdent(false);
    else
        text = reader.GetString();
    return true;
}

void StoreTextField(xIo::xSdl::eWriter& writer, const char* key, const string& text) { writer[key] << text; }

void ServeTagField(const char* name, eTag& tag, xRix::eChoiceCallback browse)
{
    // The property edits a copy of the name, and the tag is made anew only if that text changed.
    string text = tag.str();
    ServeTextField(name, text, browse);
    if (text != tag.str())
        tag = eTag(text);
}

void ServeTextField(const char* name, string& text, xRix::eChoiceCallback browse)
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(browse, nullptr);
    xRix::Param(name, text, &info);
}

}  // namespace Game::TriggerSystem
