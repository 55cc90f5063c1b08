/*
 * Serves one parameter that has two faces: a localisation key for mission files and its readable
 * text for the editor. The kind of request decides which of the two strings is read or written.
 */
#include "game/triggerssystem/triggerssystem_browser_param.h"

#include "game/gui/gui_localize.h"
#include "game/triggerssystem/triggerssystem_markup.h"
#include "rix/accessors.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"

namespace Game::TriggerSystem {

string LocalizedText(const string& key)
{
    string text;
    LocalizeOrKeep(key, text);
    RemoveMarkup(text);
    return text;
}

void ServeLocalizedKey(const char* name, string& text, string& key)
{
    // The browser the editor opens for it, bound to the key.
    xRix::eValueInfo info = xRix::BrowserInfo("localize_box");
    // The browser works on the caller's key through this pointer, so the key can change without
    // passing through the set branch below.
    info.sourceData = &key;
    info.SetFlag(xRix::eValueInfo::eStored, true);
    const xRix::eAction action = xRix::Param(name, &typeid(string), info);
    xRix::eContext* c = xRix::eContext::current;
    if (action == xRix::eActionNone || !c)
        return;
    const bool store = xRix::StoresToFile(action, *c);
    const bool load = !store && xRix::LoadsFromFile(action, *c);
    if (store || load) {
        if (store)
            xRix::Store(*c->Writer(), key, c->info);
        else
            xRix::Load(*c->Reader(), &key, c->info);
        // The text is derived from the key, so it is made again here; otherwise a load would leave
        // the old key's text showing.
        text = LocalizedText(key);
    } else if (action == xRix::eActionGet) {
        xRix::PackField(text, c->value, c->text, c->info);
    } else if (action == xRix::eActionSet) {
        // A set replaces the shown text only and leaves the key alone.
        xRix::Unpack(&text, *c->value);
    }
}

}  // namespace Game::TriggerSystem
