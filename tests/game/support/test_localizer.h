#pragma once
// A localizer filled as the table loading fills it: each key's stored form,
// text, comment and sheet appended as a record, the code page set. Made the
// game's localizer for the test when asked, the previous one back after.
//
//     TestLocalizer texts(TestLocalizer::kCurrent);
//     texts.Set("#heroN1", "Aldric");
//     Game::LocalizeOrKeep("#heroN1", out);   // "Aldric"
#include <memory>
#include <stdexcept>
#include <string>

#include "game/gui/gui_localizer.h"
#include "game/localization/internal/localization_records.h"
#include "game/localization/localization_localizer_text.h"

class TestLocalizer {
public:
    enum eUse { kOwn, kCurrent };

    explicit TestLocalizer(eUse use = kOwn, int32_t codePage = 1252, Localization::FileSystemInterface* files = nullptr)
        : localizer_(std::make_unique<Localization::LocalizerText>(files)), current_(use == kCurrent)
    {
        localizer_->SetThrowOnError(true);
        localizer_->Data().codePage = codePage;
        if (current_)
            previous_ = Game::SetLocalizer(localizer_.get());
    }
    ~TestLocalizer()
    {
        if (current_)
            Game::SetLocalizer(previous_);
    }
    TestLocalizer(const TestLocalizer&) = delete;
    TestLocalizer& operator=(const TestLocalizer&) = delete;

    // Appends the key's record; a key met twice is the fixture's mistake.
    void Set(const std::string& key, const std::string& text, const std::string& sheet = "Texts",
             const std::string& comment = "")
    {
        if (Localization::Internal::HasRecord(localizer_->Data(), key))
            throw std::logic_error("key set twice: " + key);
        Localization::Internal::AppendRecord(localizer_->Data(), key, text, comment, sheet);
    }

    Localization::LocalizerText& operator*() const { return *localizer_; }
    Localization::LocalizerText* operator->() const { return localizer_.get(); }
    Localization::LocalizerText* get() const { return localizer_.get(); }

private:
    std::unique_ptr<Localization::LocalizerText> localizer_;
    bool current_;
    Localization::LocalizerText* previous_ = nullptr;
};
