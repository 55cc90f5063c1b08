#pragma once
// The engine's own user-visible texts, looked up by key in one table loaded
// from the ".lng" files under "/interface/text/". Keys are paths of parts
// separated by '/', lower-cased when stored and when looked up.
//
//     button.caption = _LT("menu/start");      // the text, or "menu/start"
//     if (const char* tip = xText::LocalString("menu/start_tip")) ...
//
// A ".lng" file holds blocks of a key and its text, and groups: a block of a
// group name followed by item and group blocks, to any depth. The file's own
// folder and name (below the text folder) come before its keys; a file whose
// name begins with '#' gives only its folder:
//
//     // ui/options.lng                  // ui/#shared.lng
//     {"Title" "Options"}                // {"ok" "OK"}
//     {"video" {"gamma" "Gamma"}}        // ui/ok
//     // ui/options/title, ui/options/video/gamma
#include <cstdint>
#include <map>

#include "base/global_module.h"
#include "base/string.h"
#include "io/name.h"
#include "loombase/loombase_api.h"
#include "io/sdl_fwd.h"

namespace xText {
namespace xLocal {

// The resource folder of the text files.
LOOMBASE_API extern const xIo::eName<xIo::eResourceNameTag> path;

// The table: the global module of the group "mod", loaded when it is made.
class LOOMBASE_API eItems : public eGlobalModule {
public:
    using eMap = std::map<string, string>;

    // The table, made and loaded on first use.
    static eItems& Get();
    // The table, or null when it was not made yet.
    static eItems* GM_Find();

    // The key's text, or null.
    const char* Find(const char* key) const;
    // Stores the text (null: empty) under the lower-cased key.
    void Insert(const char* key, const char* text);
    // Removes the key's item, if any.
    void Erase(const char* key);
    // Moves the text of from to the lower-cased key to; nothing when from is
    // absent.
    void Rename(const char* from, const char* to);
    // Empties the table and reads every ".lng" file in name order; a key
    // given again takes the later text.
    void Reload();
    // Writes the items whose keys begin with the prefix (without regard to
    // case) as groups and items that read back to the same keys below it.
    void Store(xIo::xSdl::eWriter& writer, const char* prefix) const;

    const eMap& Items() const { return items_; }
    eMap& Items() { return items_; }

    void GM_Create() override { Reload(); }
    int GM_Id() const override { return static_id; }

    static int static_id;

private:
    eMap items_;
};

// The items whose keys begin with a prefix, in key order.
class LOOMBASE_API eSelect {
public:
    explicit eSelect(const string& prefix);

    bool Valid() const { return valid_; }
    const string& Key() const { return position_->first; }
    const string& Value() const { return position_->second; }
    void Next();

private:
    void Check();

    string prefix_;
    eItems::eMap::const_iterator position_;
    bool valid_ = false;
};

}  // namespace xLocal

// The key's text, or null when there is none.
LOOMBASE_API const char* LocalString(const char* key);

// A calendar time (seconds since 1970) as local time, formatted by the text
// "time/format" with the year, the month's name from "time/month" (twelve
// names separated by blanks), the day, hour, minute and second; without
// month names in the table, the classic 24-character form
// "Wed Jun 30 21:49:08 1993".
LOOMBASE_API string TimeToString(const int64_t& time);

}  // namespace xText

// The localised text of a key, or the key itself when the table lacks it;
// the empty text for null.
LOOMBASE_API const char* _LT(const char* key);
