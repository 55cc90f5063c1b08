#pragma once
// A shown root dialog for panel bars, 200 x 700, and the scene controls
// their bars made gone after each test.
//
//     class MyBarTest : public xTest::ePanelBarFixture {};
//     auto* bar = Place(new MyBar);   // a child of the root, its size, created
//     auto* made = PlaceRecorded<MyBar>("mission_editor/my_bar");   // as the editor makes it
//
// The game's bars drive "game_control": eGameControlBarFixture lists one.
#include <gtest/gtest.h>

#include "app/scene_control.h"
#include "base/global_module.h"
#include "editor/panel_editor_info.h"
#include "ui/dialog.h"

namespace xTest {

class ePanelBarFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = new xUi::eDialog;  // a root of its own, shown once created
        parent->Create();
        parent->Size(200, 700);
    }
    void TearDown() override
    {
        parent->Close();
        xSceneControl::Current(nullptr);
        GlobalDestroy("app");  // the control list with its controls
    }
    // The bar made a child of the root, given its size and created.
    template <class Bar>
    Bar* Place(Bar* bar)
    {
        parent->InsertChild(bar);
        bar->Size(parent->Width(), parent->Height());
        bar->Create();
        return bar;
    }
    // The bar the panel record of the path makes, placed as above; null
    // when no record has the path or its bar is no Bar.
    template <class Bar>
    Bar* PlaceRecorded(const char* path)
    {
        const xSceneControl::ePanelEditorInfo* record = xSceneControl::ePanelEditorInfo::Find(path);
        auto* bar = record != nullptr ? dynamic_cast<Bar*>(record->create()) : nullptr;
        return bar != nullptr ? Place(bar) : nullptr;
    }

    xUi::eDialog* parent = nullptr;
};

class eGameControlBarFixture : public ePanelBarFixture {
protected:
    // The game's control, as the game lists it.
    struct eGameControl : xSceneControl::eSceneControl {
        const xSceneControl::eSceneControlKind* IR_Info() const override { return nullptr; }
        const char* IR_Id() const override { return "game_control"; }
    };

    void SetUp() override
    {
        ePanelBarFixture::SetUp();
        xSceneControl::Get("game_control");
    }

    const xSceneControl::eSceneControlKind control_{
        "game_control", []() -> xSceneControl::eSceneControl* { return new eGameControl; }};
};

}  // namespace xTest
