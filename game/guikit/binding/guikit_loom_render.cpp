// The render driver's textures, its frame and its life.
#include "game/guikit/binding/guikit_loom_render.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "base/format.h"
#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_application.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_report.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kDuplicateKey{"GUI_LOOM_Render", 1};
// Handed to the application's Render on each frame, however long the frame really took.
constexpr float kFrameStep = 0.03f;
constexpr size_t kSharedQuads = 1024;

// The screen size handed out by GetScreenSize, refreshed on each call.
GUI::ScreenSize screenSize;

// Whether the engine console is open.
bool ConsoleOpen()
{
    xUi::eDialog* desktop = xUi::GetDesktop();
    // A missing desktop or console dialog counts as closed.
    const xUi::eDialog* console = desktop ? desktop->GetDialog("console") : nullptr;
    return console && console->Flag(xUi::eDialog::kEnabled);
}

}  // namespace

GUI_LOOM_RenderListener::~GUI_LOOM_RenderListener() = default;

bool GUI_LOOM_Render::KeyLess::operator()(const string& a, const string& b) const
{
    // Names differing only in case are one key, so "Fonts\A.DDS" finds "fonts\a.dds". The casts to
    // unsigned char are needed because tolower is undefined for negative values, which a signed
    // char gives for bytes above 127.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

GUI_LOOM_Render& GUI_LOOM_Render::Instance()
{
    static GUI_LOOM_Render driver;
    return driver;
}

GUI_LOOM_Render::GUI_LOOM_Render() : cache_(std::make_unique<RenderCache>())
{
    glyphQuads_.resize(kSharedQuads);
    cache_->Reset();
}

GUI_LOOM_Render::~GUI_LOOM_Render() { Shutdown(); }

void GUI_LOOM_Render::DiscardBatches()
{
    // After Shutdown there is no cache, yet creating or releasing a texture still comes through
    // here.
    if (cache_)
        cache_->Reset();
}

void GUI_LOOM_Render::DropTextures()
{
    keyedTextures_.clear();
}

// May run twice, as the destructor calls it again: the second time the map is empty and the cache
// null. Only the constructor makes a cache, so the driver draws no GUI frame afterwards.
void GUI_LOOM_Render::Shutdown()
{
    DropTextures();
    DiscardBatches();
    cache_.reset();
}

string GUI_LOOM_Render::MakeTextureKey(const string& path)
{
    const string normal = FileUtils::NormalizePath(path, false);
    if (std::count(normal.begin(), normal.end(), '\\') <= 1)
        return normal;
    // "data\gui\fonts\a.dds" has three separators and gives "fonts\a.dds", the same key as the
    // short path "fonts\a.dds", which is returned whole above. Files from different trees thus
    // share a key when parent folder and file name agree.
    const size_t last = normal.rfind('\\');
    const size_t parent = normal.rfind('\\', last - 1);
    return normal.substr(parent + 1);
}

GUI_LOOM_Texture* GUI_LOOM_Render::FindTexture(const string& key) const
{
    const auto found = keyedTextures_.find(key);
    return found != keyedTextures_.end() ? found->second.get() : nullptr;
}

void GUI_LOOM_Render::AddTexture(const string& path)
{
    const string key = MakeTextureKey(path);
    if (FindTexture(key)) {
        // Two images of one key: the first stays, the program goes on.
        ReportError(kDuplicateKey,
                    (format("GUI: Duplicate texture key found: '%1%', key=%2%") % path % key).str());
        return;
    }
    keyedTextures_.emplace(key, std::make_unique<GUI_LOOM_Texture>(path));
}

// The texture is made from the full name but found by its key, so a later call with another path
// of the same key gets the first one. The map owns it: the pointer ends with ReleaseTexture, a
// CreateTexture on that key, a reload or Shutdown.
GUI::TextureInterface* GUI_LOOM_Render::GetTexture(const string& name)
{
    const string key = MakeTextureKey(name);
    if (GUI_LOOM_Texture* texture = FindTexture(key))
        return texture;
    AddTexture(name);
    return FindTexture(key);
}

GUI::TextureInterface* GUI_LOOM_Render::CreateTexture(const string& name, const GUI::PixelImage& image)
{
    // Batches may point at the sprite the new texture displaces.
    DiscardBatches();
    // An image with too few pixels for its size, such as 15 for 4 x 4, passes null instead of data
    // that would be read past its end. The sides are widened before multiplying so that the
    // product can't overflow an int.
    const bool whole = image.width > 0 && image.height > 0 &&
                       image.pixels.size() >= size_t(image.width) * size_t(image.height);
    auto texture = std::make_unique<GUI_LOOM_Texture>(image.width, image.height,
                                                      whole ? image.pixels.data() : nullptr, name);
    GUI_LOOM_Texture* made = texture.get();
    // The key comes from the name the texture itself reports. Assigning destroys the texture that
    // held the key, so pointers to that one end here.
    keyedTextures_[MakeTextureKey(made->Name())] = std::move(texture);
    return made;
}

bool GUI_LOOM_Render::ReleaseTexture(const string& name)
{
    const auto found = keyedTextures_.find(MakeTextureKey(name));
    if (found == keyedTextures_.end())
        return false;
    keyedTextures_.erase(found);
    DiscardBatches();
    return true;
}

const GUI::ScreenSize& GUI_LOOM_Render::GetScreenSize() const
{
    const ePoint2Generic<int>& size = xRender::screen.Size();
    // One object serves every call, so a kept reference shows the new size after the next call.
    screenSize = {size.x, size.y, !xRender::screen.FullScreen()};
    return screenSize;
}

void GUI_LOOM_Render::RenderFrame()
{
    if (!cache_)
        return;
    cache_->SetDimmed(ConsoleOpen());
    // Reset comes before the listeners, so that what they draw in OnBeforeGUIRender is not thrown
    // away with the old batches. Listeners must not add or remove entries from inside either
    // callback, since that would invalidate the running loop over the vector.
    cache_->Reset();
    for (GUI_LOOM_RenderListener* listener : listeners_)
        listener->OnBeforeGUIRender(*this);
    GUI::GetApplication().Render(kFrameStep);
    for (GUI_LOOM_RenderListener* listener : listeners_)
        listener->OnAfterGUIRender(*this);
}

void GUI_LOOM_Render::ReloadGUITextures()
{
    // Batches go first because they may point at sprites of the textures dropped next. When one of
    // the returns below is taken the map stays empty, and GetTexture registers files one by one as
    // they are asked for.
    DiscardBatches();
    DropTextures();
    if (!xRender::dev)
        return;
    // Before the GUI read its settings it has no folders to load from.
    const GUI::Platform* platform = GUI::Platform::FindCurrentPlatform();
    if (!platform)
        return;
    struct {
        std::vector<string> textureFileNames;
    } texFileNamesCollector;
    const struct {
        const char* announce;
        const string& folder;
    } folders[] = {{"Loading GUI textures from: ", platform->texturesPath},
                   {"Loading GUI fonts from: ", platform->fontsPath},
                   {"Loading GUI textures from: ", platform->locPath}};
    std::vector<string> listed;
    for (const auto& folder : folders) {
        StdLib::LogManager::StdLog() << folder.announce << folder.folder << std::endl;
        Vh_FileStreamProvider::Instance().List(folder.folder.c_str(), "", true, &listed);
        for (const string& name : listed)
            if (FileUtils::CheckFileExt(name, string("dds")))
                texFileNamesCollector.textureFileNames.push_back(name);
    }
    Assert(!texFileNamesCollector.textureFileNames.empty());
    // The order of the folders decides a shared key: AddTexture keeps the first, so a file from
    // the textures folder wins over one from the fonts or localised folder.
    for (const string& path : texFileNamesCollector.textureFileNames)
        AddTexture(path);
}

// The list holds plain pointers and owns nothing, so a listener must be removed before it is
// destroyed. One added twice is told twice per frame.
void AddListener(GUI_LOOM_RenderListener* listener) { GUI_LOOM_Render::Instance().Listeners().push_back(listener); }

void RemoveListener(GUI_LOOM_RenderListener* listener)
{
    auto& listeners = GUI_LOOM_Render::Instance().Listeners();
    // A listener that isn't in the list changes nothing.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

}  // namespace Game
