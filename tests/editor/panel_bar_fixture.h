#pragma once
// A shown root dialog for panel bars, 200 x 700, and the scene controls
// their bars made gone after each test.
//
//     class MyBarTest : public xTest::ePanelBarFixture {};
//     auto* bar = Place(new MyBar);   // a child of the root, its size, created
#include <gtest/gtest.h>

#include "app/scene_control.h"
#include "base/global_module.h"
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

    xUi::eDialog* parent = nullptr;
};

}  // namespace xTest
