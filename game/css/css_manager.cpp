// The cut-scene runner's events, its start and finish, and the skip key.
#include "game/css/css_manager.h"

#include <algorithm>
#include <vector>

#include "base/console.h"
#include "base/convert.h"
#include "game/cameracontrol/cameracontrol_current.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"
#include "game/css/css_data_base.h"
#include "game/css/internal/css_exec.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "loombase/console_script.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// Runs one scripted cut scene at a time through the states kIdle, kPlaying and kSkipping. A
// spawned entity listed in the data base is kept in scriptEntity_ and leads to Start; its deletion
// or the match's end leads to Finish. A skip key starts the rewind. The interface, speed and fades
// are changed by console lines sent through ExecCSS, and their fade times come from the shared
// fadeTime.
constexpr xConsole::eMode kLog = 0;
constexpr xConsole::eMode kError = 3;
void (*execObserver)(const string&) = nullptr;

// The name the cut-scene data base lists an entity under: its raw id
// without the brackets of the written form.
string ScriptName(const xEntity::eEntity& entity)
{
    string name = entity.RawId().Text();
    // "[intro]" becomes "intro", while a name without both brackets stays whole. The size is
    // tested first because front and back need a string that is not empty.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    return name;
}

// The listed cut-scene entities; null when there are none, so that a
// spawn costs no name.
const std::vector<string>* ListedNames()
{
    const CSSDataBase* css = Application::Instance().GetGlobalCSSDataBase();
    return css && !css->Names().empty() ? &css->Names() : nullptr;
}

xEntity::eEntity* EntityOf(const eEvent& event)
{
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    // An event with no data, or with data of another type, gives null, which the callers must
    // expect.
    return data ? data->entity : nullptr;
}

}  // namespace

float CSSManager::fadeTime = 1.0f;

void Internal::ExecCSS(const string& line)
{
    // The observer gets the line before it runs, so it sees lines in the order they were issued,
    // even when one leads to another.
    if (execObserver)
        execObserver(line);
    xConsole::ExecString(line, nullptr);
}

string Internal::FadeTimeText() { return ToString(CSSManager::fadeTime); }

void CSSManager::xInternal::SetExecObserver(void (*observer)(const string&)) { execObserver = observer; }

CSSManager::~CSSManager() { RemoveHandlers(); }

void CSSManager::Init()
{
    SetHandler(xEntity::EVENT_SPAWNED);
    SetHandler(xEntity::EVENT_DELETING);
    SetHandler(GameStates::evAftermath);
    scriptEntity_ = nullptr;
    GetCameraStructure(xRender::cameraPerspective, camera_);
}

void CSSManager::Destroy()
{
    SetHandler(xEntity::EVENT_SPAWNED, false);
    SetHandler(xEntity::EVENT_DELETING, false);
}

void CSSManager::HandleEvent(eEvent& event)
{
    if (event == xEntity::EVENT_SPAWNED) {
        OnSpawned(EntityOf(event));
    } else if (event == xEntity::EVENT_DELETING) {
        // The null test matters: without it, an event that carries no entity would equal an empty
        // scriptEntity_.
        if (!scriptEntity_ || EntityOf(event) != scriptEntity_)
            return;
        // Cleared before Finish, so nothing that Finish sets off is handed an entity that is being
        // deleted.
        scriptEntity_ = nullptr;
        if (state_ != kIdle)
            Finish();
    } else if (event == GameStates::evAftermath) {
        Finish();
    }
}

void CSSManager::OnSpawned(xEntity::eEntity* entity)
{
    const std::vector<string>* listed = ListedNames();
    if (!listed || !entity || entity->Deleting())
        return;
    const string name = ScriptName(*entity);
    // Relies on the data base keeping its names sorted.
    if (!std::binary_search(listed->begin(), listed->end(), name))
        return;
    // The first script entity keeps its place. The newcomer is deleted, and its deletion event is
    // ignored because it was never stored in scriptEntity_.
    if (scriptEntity_) {
        xConsole::eWriter(kError) << "Cannot spawn cut scene script entity " << name
                                  << " because previous cut scene entity already exist" << xConsole::endl;
        xEntity::Delete(entity, xEntity::DM_PLAIN);
        return;
    }
    // Stored before Start, which sends this entity with the started event.
    scriptEntity_ = entity;
    Start();
}

void CSSManager::Start()
{
    // A second start, such as a camera flight within a scripted scene, must not reach SaveState,
    // or the state saved for the end would be the cut scene's own.
    if (state_ != kIdle)
        return;
    SaveState();
    const string t = Internal::FadeTimeText();
    Internal::ExecCSS("{vhGUIVisible 0}{vhGuiShutter 1}{vhLockGuiInput 1}");
    Internal::ExecCSS("{vhSetGameSpeed 1}{vhClipCam 0}{vhGlobalHealthLock 1}{vhFadeOut " + t + " }");
    state_ = kPlaying;
    EnableCameraKeys(false);
    LookAtData stop(nullptr, false);
    eEvent(VhCameraControl::EVENT_LOOK_AT, &stop).Send();
    xEntity::eEntityEventData started(scriptEntity_);
    eEvent(kEventStarted, &started).Send();
}

void CSSManager::Finish()
{
    xConsole::eWriter(kLog) << "void CSSManager::FinishCSS()" << xConsole::endl;
    Internal::ExecCSS("{vhGuiShutter 0}{vhGUIVisible 1}{vhLockGuiInput 0}");
    EnableCameraKeys(true);
    // When idle, only the interface, the camera keys and the saved building and camera are dealt
    // with; no fade is started and no finish event is ordered.
    if (state_ != kIdle) {
        const string t = Internal::FadeTimeText();
        xConsole::eWriter(kLog) << "Finish css script execution" << xConsole::endl;
        // The finish event waits for the fade time, so it is sent when the state is already kIdle.
        Internal::ExecCSS("{vhGlobalHealthLock 0}{vhClipCam 1}{vhSetGameSpeed 1}{vhFadeOut " + t + " }{delay " + t +
                          "}{vhSendCSSFinishEvent}");
    }
    state_ = kIdle;
    RestoreBuilding();
    RestoreCamera();
}

void CSSManager::Skip()
{
    // Only a playing scene can be skipped, so a second press during the rewind does nothing; with
    // multiplayer initialised there is no skipping.
    if (state_ != kPlaying || Multiplayer::Initialized())
        return;
    Internal::ExecCSS("{vhRewind}");
    // The delayed half of the rewind checks for this state before it speeds the game up.
    state_ = kSkipping;
}

// Gives 0 unless a cut scene is playing; while it plays, every key gets 2, whether or not it
// skips.
int CSSManager::KeyFilter(const KeyCombination& key)
{
    constexpr uint32_t kEscape = 1, kEnter = 28, kSpace = 57;
    constexpr uint16_t kReleased = 2, kIgnoredFlags = 0x10;
    constexpr uint32_t kShiftCtrlAlt = 0x7000000;
    if (state_ != kPlaying)
        return 0;
    // Only the low 24 bits are compared: 0x100001C becomes 0x1C, which is 28, kEnter.
    const uint32_t code = key.code & 0xFFFFFF;
    const bool skipKey = code == kEscape || code == kEnter || code == kSpace;
    // The skip comes with the release of the key, without Shift, Ctrl or Alt. Flags of 0x12 pass,
    // as clearing 0x10 leaves 2; flags of 3 do not.
    if (skipKey && (key.flags & ~kIgnoredFlags) == kReleased && (key.modifiers & kShiftCtrlAlt) == 0)
        Skip();
    return 2;
}

}  // namespace Game
