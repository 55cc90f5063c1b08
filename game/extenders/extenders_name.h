#pragma once
// The name extender ("name"): an entity's unique script name, registered
// with the scene's name manager, and its display name, drawn for heroes
// and tavern units when they spawn.
//
//     Game::NameExtender* names = Game::Extender<Game::NameExtender>(guard);
//     names->SetName("guard", true);        // "guard", or "guard_2" when taken
#include "base/string.h"
#include "game/extenders/extenders_localize_unit_name.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API NameExtender : public xEntity::eExtender {
public:
    NameExtender() = default;
    // The name leaves the name manager.
    ~NameExtender() override;
    NameExtender(const NameExtender&) = delete;
    NameExtender& operator=(const NameExtender&) = delete;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "name"; }
    uint32_t Options() const override { return 0; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new NameExtender; }

    // Moves the registration to the name. A taken name is refused with a
    // warning, or with renumber the first free "<name>_2", "<name>_3" ...
    void SetName(const string& name, bool renumber);
    const string& ScriptName() const { return name_; }
    LocalizeUnitName& LocalizedName() { return localized_; }
    const LocalizeUnitName& LocalizedName() const { return localized_; }

private:
    bool Move(const string& name);

    string name_;
    LocalizeUnitName localized_;
};

}  // namespace Game
