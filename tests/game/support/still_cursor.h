#pragma once
// A cursor driver that keeps its name and draws nothing, for the GUI's
// start-ups in tests and fuzz targets.
//
//     StillCursor cursor;                       // lives as long as the application uses it
//     GUI::GetApplication().Init(true, true, &cursor, &files);
#include "game/guikit/guikit_driver_interfaces.h"

class StillCursor : public GUI::ICursor {
public:
    void SetCursor(const string& name) override { name_ = name; }
    const string& GetCursor() const override { return name_; }
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return false; }
    bool Draw(float) override { return true; }
    void OnMouseMove(const GUI::Point&) override {}

private:
    string name_;
};
