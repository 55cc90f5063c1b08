/*
 * Shows a box in which a localisation key is searched for, chosen from a tree or typed, with a
 * preview of its text. The keys of the current scene's map are gathered, lower-cased and offered
 * in the tree. Controls report through codes registered with Notify, which OnNotify sends to the
 * handlers that update currentKey_, the key input and the preview. The key input holds the result:
 * Value reads it, writes it to the bound string if there is one, and returns its text. RIX_Handle
 * serves that exchange as "value".
 */
#include "game/triggerssystem/triggerssystem_localize_box.h"

#include <new>
#include <utility>

#include "base/text.h"
#include "game/gui/gui_localize.h"
#include "game/gui/gui_localizer.h"
#include "game/localization/localization_localizer_text.h"
#include "game/triggerssystem/triggerssystem_markup.h"
#include "game/utility/utility_tree_path.h"
#include "loombase/text_local.h"
#include "render/text/text_parser.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/scene/scene.h"
#include "ui/controls.h"
#include "ui/focus.h"
#include "ui/input.h"
#include "ui/tree.h"

namespace Game::TriggerSystem {
namespace {

// The mouse's right button as a key.
constexpr uint32_t kMouseRight = 0x200;
constexpr int kInputHeight = 20;

// The keys the last box gathered, one list for every box.
Localization::KeyList& GatheredKeys()
{
    // Being shared, the list is overwritten by the next box that gathers; each box therefore
    // copies what it needs into its own keys_.
    static Localization::KeyList keys;
    return keys;
}

xUi::eInput* Input(xUi::eDialog* parent, int left, int top, int width)
{
    auto* input = new xUi::eInput(parent);
    input->Location(left, top);
    input->Size(width, kInputHeight);
    input->Options(input->Options() | 1u);
    input->CreateFrame(-1);
    return input;
}

// The text of the key without its markup.
string Expanded(string text)
{
    LocalizeInPlace(text);
    RemoveMarkup(text);
    return text;
}

// The input's text set, with its change told, when it differs.
void SetText(xUi::eInput& input, const string& text)
{
    if (input.Text() != text)
        input.Text(text);
}

}  // namespace

eLocalizeBox::eLocalizeBox(string* boundKey, const string&) : xUi::eBox(xUi::Desktop())
{
    StatusBarCreate();
    Size(620, 320 + StatusBarHeight());
    Title("Localization key");

    xUi::eText* searchLabel = xUi::Text(this, "search: ", 0, 0);
    search_ = Input(this, 0, searchLabel->Top() + searchLabel->Height() + 10, 250);
    Notify(search_, this, kText, xUi::eInput::kChanged);
    Notify(search_, this, kText, xUi::eInput::kEditEnded);
    Notify(search_, this, kSearch, xUi::eInput::kEntered);
    xUi::SetKeyboardFocus(search_);
    search_->Select(0, -1);

    tree_ = new xUi::eTree(this);
    tree_->Location(0, search_->Bottom() + 10);
    tree_->Size(250, Height() - 80);
    tree_->Skin("browser");
    tree_->Options((tree_->Options() | 3u) & ~4u);
    tree_->CreateFrame(-1);
    Notify(tree_, this, kSelection, xUi::eTree::kSelected);
    Notify(tree_, this, kSelection, xUi::eTree::kBuilt);
    Notify(tree_, this, kActivated, xUi::eTree::kActivated);
    // Items enter the tree through InsertItems, which runs on this notice, so it is registered
    // before Fill calls Rebuild.
    Notify(tree_, this, kInsertItems, xUi::eTree::kInsertItems);

    preview_ = new xUi::eText(this);
    preview_->Location(tree_->Right() + 40, 0);
    preview_->Size(310, 160);
    preview_->CreateFrame(5);
    preview_->Bind(kMouseRight, kPreviewClicked, this);

    xUi::eText* keyLabel = xUi::Text(this, "key: ", preview_->Left(), preview_->Bottom() + 15);
    keyInput_ = Input(this, preview_->Left(), keyLabel->Top() + keyLabel->Height() + 10, 310);
    keyInput_->Options(0);

    // The initial key, before the key input's changes are heard.
    if (boundKey) {
        currentKey_ = *boundKey;
        SetText(*keyInput_, currentKey_);
        // Two characters is the shortest key previewed: "#a" is shown, while "#" or an empty key
        // leaves the preview as it is.
        if (currentKey_.size() >= 2)
            ShowPreview();
    } else {
        SetText(*keyInput_, string());
    }
    for (int code : {xUi::eInput::kChanged, xUi::eInput::kEditEnded, xUi::eInput::kEntered})
        Notify(keyInput_, this, kKeyTyped, code);
    keyInput_->Options(keyInput_->Options() | 1u);
    AddButtons(kOkButton | kCancelButton);
    Location(kCentred, kCentred);
    // This must be set before Fill, since the tree's built notice leads to TakeSelection, which
    // spares the bound key only if boundKey_ is set.
    boundKey_ = boundKey;

    Gather();
    Fill();
    // The bound key stays what the box shows: chosen in the tree when it
    // is listed, else as it is (the search text would stand in for it, and
    // "value" would write that back).
    string listed = boundKey ? *boundKey : string();
    // The keys in keys_ are in lower case, so a bound "Title_One" is found only as "title_one".
    AsciiLower(&listed);
    if (boundKey && keys_.count(listed))
        tree_->Select(Utility::SplitPath(listed));
    else if (!boundKey)
        TakeSelection();
}

eLocalizeBox::~eLocalizeBox() = default;

xUi::eDialog* eLocalizeBox::Make() { return new (std::nothrow) eLocalizeBox(nullptr, string()); }

// The box keeps the pointer, reading it in ShowKey and writing through it in Value, so the string
// must live as long as those can be called. A failed allocation gives null, which the caller has
// to test.
eLocalizeBox* eLocalizeBox::Browse(const string& value, string* key)
{
    return new (std::nothrow) eLocalizeBox(key, value);
}

void eLocalizeBox::Gather()
{
    Localization::KeyList& keys = GatheredKeys();
    // Clearing comes first, so that with no localizer or no scene the list is empty rather than
    // left with the keys of an earlier box.
    keys.clear();
    Localization::LocalizerText* localizer = GetLocalizer();
    if (localizer && xScene::eScene::the)
        localizer->GetSheetKeys(xScene::eScene::the->Location().Map(), keys);
}

void eLocalizeBox::Fill()
{
    Title("Localization key browser.");
    keys_.clear();
    // In lower case, as the engine's text table keeps its keys.
    for (string key : GatheredKeys()) {
        // The loop variable is a copy, so the shared list keeps the keys as they were gathered.
        AsciiLower(&key);
        keys_.insert(key);
    }
    tree_->Rebuild();
}

void eLocalizeBox::InsertItems()
{
    // TakeSelection joins the path back into a key, so SplitPath and JoinPath must stay exact
    // opposites.
    for (const string& key : keys_)
        tree_->Insert(Utility::SplitPath(key));
}

void eLocalizeBox::TakeSelection()
{
    const xUi::eTreeItem* item = tree_->Item(-1);
    // A folder counts as nothing chosen. With a bound key and an empty search the current key then
    // stays; with "abc" searched it becomes "abc"; with no bound key it takes the search text even
    // when that is empty.
    if (item && !item->Folder())
        currentKey_ = Utility::JoinPath(item->Path());
    // Nothing chosen and nothing searched: a bound key stays as it is
    // rather than emptied (and then written back empty).
    else if (!boundKey_ || !search_->Text().empty())
        currentKey_ = search_->Text();
    SetText(*keyInput_, currentKey_);
    ShowPreview();
}

void eLocalizeBox::OnText()
{
    if (keys_.count(keyInput_->Text()))
        tree_->Select(Utility::SplitPath(keyInput_->Text()));
    else
        tree_->Select(xUi::eTreePath{});
}

void eLocalizeBox::Search()
{
    string wanted = search_->Text();
    AsciiLower(&wanted);
    // The first key containing the text anywhere wins, so "RING" finds "find_the_ring". An empty
    // search matches the first key of all.
    for (const string& key : keys_)
        if (key.find(wanted) != string::npos) {
            tree_->Select(Utility::SplitPath(key));
            // The key input and preview are not touched on this path; the tree's selection notice
            // brings them up to date through TakeSelection.
            currentKey_ = key;
            return;
        }
    // With no match the search text itself becomes the key, in the case it was typed. A single
    // character changes currentKey_ but neither the key input nor the preview.
    currentKey_ = search_->Text();
    if (currentKey_.size() > 1) {
        SetText(*keyInput_, currentKey_);
        ShowPreview();
    }
}

void eLocalizeBox::KeyTyped()
{
    currentKey_ = keyInput_->Text();
    if (currentKey_.size() > 1)
        ShowPreview();
}

void eLocalizeBox::ShowPreview()
{
    // The engine's text of it, or the expansion itself.
    const string expanded = Expanded(currentKey_);
    const char* local = _LT(expanded.c_str());
    const string text = local ? local : "";
    // The name keeps the unwrapped text and the text below its version formatted to the preview's
    // width. Each is set only when it differs.
    if (preview_->Name() != text)
        preview_->Name(text);
    const string formatted =
        xRender::xText::Format(text, preview_->Palette().Style(), preview_->Width(), xRender::xText::AL_LEFT, false);
    if (preview_->Text() != formatted)
        preview_->Text(formatted);
}

void eLocalizeBox::OnNotify(xUi::eNotifyInfo& info)
{
    switch (info.code) {
    case kText:
        OnText();
        return;
    case kSearch:
        Search();
        return;
    case kSelection:
    case kActivated:
        TakeSelection();
        return;
    case kInsertItems:
        InsertItems();
        return;
    case kKeyTyped:
        KeyTyped();
        return;
    case kPreviewClicked:
        // A click on the preview moves the focus to the search only while a key, not a folder, is
        // selected.
        if (const xUi::eTreeItem* item = tree_->Item(-1); item && !item->Folder())
            xUi::SetKeyboardFocus(search_);
        return;
    default:
        xUi::eBox::OnNotify(info);
    }
}

string eLocalizeBox::Value()
{
    // Reading the value has a side effect: the bound string is overwritten with the key input's
    // content. What is returned is the key's text, not the key.
    const string& key = keyInput_->Text();
    if (boundKey_)
        *boundKey_ = key;
    return Expanded(key);
}

void eLocalizeBox::ShowKey(const string& text)
{
    // With a bound key the given text is ignored, because the bound string is what decides the
    // key; without one the text goes into the key input as the key.
    if (boundKey_) {
        currentKey_ = *boundKey_;
        SetText(*keyInput_, currentKey_);
        if (currentKey_.size() >= 2)
            ShowPreview();
    } else {
        SetText(*keyInput_, text);
    }
    search_->Select(0, -1);
}

void eLocalizeBox::RIX_Handle()
{
    // A get writes the typed key back; a set reads the bound key first.
    const xRix::eAction action = xRix::Param("value", &typeid(string), xRix::DefaultValueInfo(string()));
    if (action != xRix::eActionNone && xRix::eContext::current) {
        xRix::eContext& c = *xRix::eContext::current;
        c.PrepareIO();
        // The action is read from the context again after PrepareIO, not taken from the value
        // returned by Param.
        if (c.action == xRix::eActionGet) {
            xRix::HandleValueGet(Value());
        } else if (c.action == xRix::eActionSet) {
            string wanted;
            xRix::HandleValueSet(wanted);
            ShowKey(wanted);
        }
    }
    xRix::eServer::RIX_Handle();
}

}  // namespace Game::TriggerSystem
