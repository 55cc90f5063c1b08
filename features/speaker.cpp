// The speaker extender's data: its block, its stored differences and its
// reflection.
#include "features/speaker.h"

#include <algorithm>

#include "features/internal/library_records.h"
#include "features/internal/text_param.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"

namespace xEntity {

namespace {

// A range as data files write it: one number, or the minimum and the
// maximum, or a text of either.
eRandomParameter ReadRange(xIo::xSdl::eReader& reader)
{
    eRandomParameter range;
    // A text goes whole to the range's own parser. Otherwise the second number decides: 4 6 gives
    // a minimum of 4 and a maximum of 6, while 10 alone gives a centre of 10 without spread.
    if (reader.Test(xIo::xSdl::lexString)) {
        _FromString(&range, reader.GetString().c_str());
        return range;
    }
    const float first = reader.GetFloat();
    if (reader.Test(xIo::xSdl::lexFloat))
        range.SetMinMax(first, reader.GetFloat());
    else
        range.Set(first, 0);
    return range;
}

// The counterpart of ReadRange: without spread one number is written, otherwise the two ends, and
// both forms can be read back.
void WriteRange(xIo::xSdl::eWriter& writer, const char* key, const eRandomParameter& range)
{
    if (range.spread == 0)
        writer[key] << range.centre;
    else
        writer[key] << range.MinValue() << range.MaxValue();
}

string TagsText(const std::vector<eTag>& tags)
{
    string text;
    // No separator is added while the text is still empty, so "shot" and "hit" give "shot hit"
    // without a leading space.
    for (const eTag& tag : tags)
        text += (text.empty() ? "" : " ") + tag.str();
    return text;
}

// Splits at spaces and makes no empty tags. In "a  b", with two spaces, the first pass takes "a"
// and moves to 2, the second finds a space right there and adds nothing, and the third takes "b".
// The min turns a failed search into the end of the text.
std::vector<eTag> TagsOf(const string& text)
{
    std::vector<eTag> tags;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            tags.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return tags;
}

// The name lower-cased with slashes, as the repository keeps names.
string ResourceName(string name)
{
    xIo::NormalizeName(&name);
    return name;
}

}  // namespace

void eSpeakerExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    // The results are joined with |= and not with ||, so that every parameter is served even after
    // an earlier one has changed.
    bool changed = (xRix::Param("on", on) & xRix::eServeChanged) != 0;
    changed |= xFeatures::TextParam("name", [&] { return soundname; },
                         [&](const string& text) { soundname = ResourceName(text); }, "sound_browser");
    changed |= (xRix::Param("loop", loop) & xRix::eServeChanged) != 0;
    changed |= xFeatures::RangeParam("cycle", cycletime);
    changed |= xFeatures::RangeParam("recovery", recoverytime);
    changed |= xFeatures::TextParam("signals", [&] { return TagsText(signaldepend); },
                         [&](const string& text) { signaldepend = TagsOf(text); });
    // One restart covers all the changes of this pass and comes before "Switch" is served, which
    // may restart the speaker itself.
    if (changed)
        Restart();
    xRix::ProcessFunctionEx(xFeatures::xSettings::SwitchFunction(), this);
}

void eSpeakerExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("on")) {
        item >> on;
    } else if (item.IsKey("soundname")) {
        // The name passes through a local so that it is normalised before it is kept, as it is
        // when written through RIX_Handle.
        string name;
        item >> name;
        soundname = ResourceName(name);
    } else if (item.IsKey("loop")) {
        item >> loop;
    } else if (item.IsKey("cycletime")) {
        cycletime = ReadRange(item.Reader());
    } else if (item.IsKey("recoverytime")) {
        recoverytime = ReadRange(item.Reader());
    } else if (item.IsKey("signaldepend")) {
        // The stored list replaces the one taken from the prototype instead of adding to it; the
        // key without names leaves it empty.
        signaldepend.clear();
        xIo::xSdl::eReader& reader = item.Reader();
        // Names may be quoted or bare; the first token of another kind ends the list.
        while (reader.Test(xIo::xSdl::lexString) || reader.Test(xIo::xSdl::lexIdent)) {
            const xIo::xSdl::eToken& token = reader.GetToken(xIo::xSdl::lexEos);
            signaldepend.emplace_back(token.text);
        }
    }
}

void eSpeakerExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    // Without a prototype the defaults stand in for it.
    const auto* base = dynamic_cast<const eSpeakerExtender*>(prototype);
    // This is the initial value of both ranges in the class. A centre that is not above zero means
    // no repeat and no recovery.
    const eRandomParameter never(-1, 0);
    // A key left out here is not set on loading, so the defaults compared with must stay equal to
    // the initial values of the members.
    if (on != (base ? base->on : true))
        writer["on"] << on;
    if (soundname != (base ? base->soundname : string()))
        writer["soundname"] << soundname;
    if (loop != (base ? base->loop : false))
        writer["loop"] << loop;
    if (cycletime != (base ? base->cycletime : never))
        WriteRange(writer, "cycletime", cycletime);
    if (recoverytime != (base ? base->recoverytime : never))
        WriteRange(writer, "recoverytime", recoverytime);
    if (signaldepend != (base ? base->signaldepend : std::vector<eTag>())) {
        auto entry = writer["signaldepend"];
        for (const eTag& tag : signaldepend)
            entry << tag.str();
    }
}

// Only the settings are copied. The sound handle and the due time stay as constructed, so an
// instance neither holds nor stops its prototype's sound. A prototype of another type leaves the
// settings at their defaults.
void eSpeakerExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* base = dynamic_cast<const eSpeakerExtender*>(prototype);
    if (!base)
        return;
    on = base->on;
    loop = base->loop;
    soundname = base->soundname;
    cycletime = base->cycletime;
    recoverytime = base->recoverytime;
    signaldepend = base->signaldepend;
}

}  // namespace xEntity
