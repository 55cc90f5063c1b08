#pragma once
// The game's localizer: localized texts by key ("#heroN3" ...), and the
// text replacement that puts them in place of the "#" keys of a text. This
// first slice keeps the texts in a map that its owner fills, or that the
// sources' tables or a packed file fill through its file system; the
// game's localizer is the current one.
//
//     Localization::LocalizerText texts;
//     texts.Set("#heroN1", "Aldric");
//     Localization::LocalizerText::SetCurrent(&texts);
//     texts.Replace("#heroN1 the bold");   // "Aldric the bold"
//
//     Localization::LocalizerText compiled(&diskFiles);
//     compiled.SetThrowOnError(true);
//     compiled.LoadSources("resource.src/localization/", &styles, "bin/localization/texts/", 0);
//     compiled.SaveMemoryData("bin/localization/texts/locdata.md", false);
#include <cstddef>
#include <cstdint>
#include <map>

#include "base/string.h"
#include "game/game_api.h"

namespace Localization {

class FileSystemInterface;
class TextReplace;

class GAME_API LocalizerText {
public:
    // The packed file's first two words.
    static constexpr uint32_t kSignature = 0x706D646D;  // "mdmp" in the file
    static constexpr uint32_t kVersion = 0x000FFA07;

    LocalizerText() = default;
    // Reads sources and packed files through the file system (not owned).
    explicit LocalizerText(FileSystemInterface* fileSystem) : fileSystem_(fileSystem) {}

    // true: errors are thrown as std::runtime_error; false (at start): they
    // are reported and the operation stops.
    void SetThrowOnError(bool throwOnError) { throwOnError_ = throwOnError; }
    // The platform the column description names; "" before the sources.
    const string& GetPlatform() const { return platform_; }
    int32_t CodePage() const { return codePage_; }
    size_t Count() const { return texts_.size(); }

    // Fills the texts from the sources once (later calls do nothing): the
    // column description textsFolder + "LocColumns.xml" (missing: "<path>
    // not found."), the table list sourceFolder + "LocTablesList.xml" and
    // each table it names, then the credits table; every value through the
    // replacement. A key met twice is an error.
    void LoadSources(const string& sourceFolder, TextReplace* replace, const string& textsFolder, int option);
    // Writes the packed file (signature, version, then the texts) beside the
    // name and renames it over it once whole; bigEndian swaps every word.
    // "Cannot open file '<name>' for writing" when it cannot be written.
    void SaveMemoryData(const char* fileName, bool bigEndian);
    // Replaces every text with the packed file's, read through the file
    // system: "Cannot create input stream '<name>'", a foreign signature or
    // version and a damaged block are errors that leave the texts as they
    // were.
    void LoadMemoryData(const char* fileName);

    // The key's text, replacing one set before.
    void Set(const string& key, const string& text) { texts_[key] = text; }
    // Whether the key (length characters of key) has a localized text.
    bool HasText(const char* key, size_t length) const;
    // The key's text, or null.
    const string* Find(const string& key) const;
    // The text with every "#" key that has a localized text replaced by it;
    // a key runs from '#' over letters, digits and '_'. Keys without a text
    // stay as they are.
    string Replace(const string& text) const;

    // The game's localizer, or null.
    static LocalizerText* Current();
    // Returns the previous one.
    static LocalizerText* SetCurrent(LocalizerText* localizer);

private:
    // Runs the operation; an error's exception is thrown on or reported.
    template <class F>
    void Guarded(F&& operation);
    // One table's rows into the texts, for LoadSources.
    void MergeFromFile(const string& fileName, int keyColumn, int valueColumn, TextReplace* replace);

    // Ordered by the key's text.
    std::map<string, string, std::less<>> texts_;
    FileSystemInterface* fileSystem_ = nullptr;
    string platform_;
    int32_t codePage_ = 0;
    bool throwOnError_ = false;
    bool sourcesLoaded_ = false;
};

}  // namespace Localization
