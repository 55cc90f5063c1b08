#pragma once
// The localisation key browser ("localize_box"): a modal box listing, as
// a tree split at "/", the keys of the localisation sheet named after the
// current scene's map, with a search, the key as typed and a preview of
// its text. A browser parameter opens it bound to its key string; made by
// name it is bound to none.
//
//     auto* box = new Game::TriggerSystem::eLocalizeBox(&param.key, string());
//     box->SearchInput().Text("B/C");  box->SearchInput().Enter();   // a/b/c selected
//     xRix::xService::Get(box, "value", &value, &typeid(string));     // writes the key back
//
// The tree and the search read a key list of the box's own, the keys in
// lower case: the texts that the rest of the program shows stay as they
// are.
#include <set>

#include "base/string.h"
#include "game/game_api.h"
#include "rix/server.h"
#include "ui/box.h"

namespace xUi {
class eInput;
class eText;
class eTree;
}  // namespace xUi

namespace Game::TriggerSystem {

class GAME_API eLocalizeBox : public xUi::eBox, public xRix::eServer {
public:
    // The most keys one sheet lists.
    static constexpr size_t kMaxKeys = 15360;
    // The notifications its controls send it.
    enum : int {
        kSelection = 265,
        kActivated = 266,
        kPreviewClicked = 267,
        kText = 268,
        kSearch = 270,
        kInsertItems = 271,
        kKeyTyped = 272,
    };

    // A box over the desktop, bound to the key string (not owned; null for
    // none). The text is not used.
    eLocalizeBox(string* boundKey, const string& text);
    ~eLocalizeBox() override;

    // The box of the dialog class, bound to no key; null when none can be
    // made.
    static xUi::eDialog* Make();
    // The box a browser parameter opens for its key; the value shown is
    // not used.
    static eLocalizeBox* Browse(const string& value, string* key);

    void OnNotify(xUi::eNotifyInfo& info) override;
    // The search text changed: the key of the key input, when it is one
    // of the list's, selected in the tree; else none.
    void OnText();
    const char* RIX_Name() const override { return "localize_box"; }
    // "value": the key input's text (written back into the bound key)
    // expanded without its markup; set, the bound key shown again, or
    // without one the text given.
    void RIX_Handle() override;

    const string& CurrentKey() const { return currentKey_; }
    const std::set<string>& Keys() const { return keys_; }
    xUi::eInput& SearchInput() const { return *search_; }
    xUi::eInput& KeyInput() const { return *keyInput_; }
    xUi::eTree& Tree() const { return *tree_; }
    xUi::eText& Preview() const { return *preview_; }

private:
    // The keys of the scene's sheet, the tree built again from them.
    void Gather();
    void Fill();
    // The keys in the tree, as paths.
    void InsertItems();
    // The selected leaf's key, or else the search text, as the current
    // key, shown in the key input and previewed.
    void TakeSelection();
    void Search();
    void KeyTyped();
    // The current key expanded, its markup removed and looked up among
    // the engine's texts, in the preview.
    void ShowPreview();
    // The bound key (or with none the text) in the key input.
    void ShowKey(const string& text);
    // The key input's text: written into the bound key, and returned
    // expanded without its markup.
    string Value();

    string currentKey_;
    string* boundKey_ = nullptr;
    std::set<string> keys_;
    xUi::eInput* search_ = nullptr;
    xUi::eInput* keyInput_ = nullptr;
    xUi::eTree* tree_ = nullptr;
    xUi::eText* preview_ = nullptr;
};

}  // namespace Game::TriggerSystem
