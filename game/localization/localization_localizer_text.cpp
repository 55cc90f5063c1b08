// The localizer's lookups: keys, texts with keys, entity texts.
#include "game/localization/localization_localizer_text.h"

#include <algorithm>
#include <stdexcept>

#include "game/localization/internal/localization_reports.h"
#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_helpers.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace Localization {

// Resolves '#' keys to their texts, whether given singly, found inside a longer text or built from
// an entity's name. A key is converted to its stored form, found in the pool, and followed through
// its value index to the record whose text is appended. Errors go through Report, which counts
// them, or straight to Fail, and neither returns. The lookups share the object's work buffers, so
// calls on one localizer must not overlap.
FileSystemInterface::~FileSystemInterface() = default;

LocalizerText::LocalizerText(FileSystemInterface* fileSystem)
    : data_(std::make_unique<LocalizationData>()), fileSystem_(fileSystem)
{
    // The work buffers are reserved once, so lookups allocate only the output.
    textResult_.reserve(65536);
    keyValue_.reserve(128);
    convertedKey_.reserve(64);
    // LocalizeText finds the end of a key with this table, so it has to be filled before the first
    // lookup.
    BuildKeyCharTable(keyChar_);
    Internal::ResetErrorCount();
    StdLib::LogManager::StdLog() << "Localizer started but not initialized" << std::endl;
}

LocalizerText::~LocalizerText()
{
    // An exception that left the destructor would end the program, so a failed Finish is logged
    // instead.
    try {
        checker_.Finish();
    } catch (const std::exception& error) {
        StdLib::LogManager::StdErr() << error.what() << std::endl;
    }
}

int32_t LocalizerText::GetErrorCount() { return Internal::ErrorCount(); }

void LocalizerText::Report(const string& message, const char* fatalMessage) const
{
    Internal::CountError();
    Fail(message, fatalMessage);
}

void LocalizerText::Fail(const string& message, const char* fatalMessage) const
{
    // The exception carries the full message; fatalMessage replaces it only on the fatal path
    // below.
    if (throwOnError_)
        throw std::runtime_error(message);
    // The "%s" keeps a percent sign in the message from being read as a format.
    Debug::FatalError("%s", fatalMessage ? fatalMessage : message.c_str());
}

void LocalizerText::CheckCodePage() const
{
    if (data_->codePage == 0)
        Report(Internal::kCodePageThrown, Internal::kCodePageFatal);
}

bool LocalizerText::HasKey(const char* key, uint32_t len)
{
    KeyConvertForward(key, len, convertedKey_);
    return data_->pool.Contains(convertedKey_.data(), uint32_t(convertedKey_.size()));
}

void LocalizerText::LocalizeKey(const char* key, uint32_t len, string& out)
{
    // The length includes the '#', so "#A" with length 2 is the shortest key that passes.
    AssertEx(len > 1, "Key is too short");
    // HasKey's lookup, whose reference is kept: one probe of the pool.
    KeyConvertForward(key, len, convertedKey_);
    const StringPool& pool = data_->pool;
    const StringPoolRef found = pool.Find(convertedKey_.data(), uint32_t(convertedKey_.size()));
    if (found.IsEmpty())
        Report(Internal::NotFoundMessage(string(key, len)));
    const KeyRefString& ref = pool.GetEntry(found);
    AssertEx(ref.len > 1, "Empty key found!");
    // The append has to come first because Report does not return. For "#GOLD", a caller that
    // catches the error finds "GOLD" added to out.
    if (ref.valueIdx == KeyRefString::noValue) {
        // A pooled text that is no key: the key without its '#' stands in.
        if (len > 0)
            out.append(key + 1, len - 1);
        Report(Internal::NotFoundMessage(string(pool.CharsAt(ref.ptr), ref.len)));
    }
    AssertEx(uint32_t(ref.valueIdx) < data_->recordCount, "ref.valueIdx < data.data.size()");
    // The bound is tested again apart from the assertion, so a bad index never reaches the
    // records; out is then left unchanged.
    if (uint32_t(ref.valueIdx) >= data_->recordCount)
        return;
    const KeyRefString& value = pool.GetEntry(data_->records[ref.valueIdx].value);
    if (out.capacity() < out.size() + value.len)
        out.reserve(out.size() + value.len);
    out.append(pool.CharsAt(value.ptr), value.len);
}

// The ending zero is collected too, so the 64 places hold a key of at most 63 characters with its
// '#'.
void LocalizerText::Collect(char c)
{
    // A key too long for the collector ends the lookup, not the program.
    if (keyCount_ == kKeyCollectorCapacity)
        Fail(StrUtils::Format("StackArray<%u>: overflow %u", kKeyCollectorCapacity, keyCount_ + 1));
    keyCollector_[keyCount_++] = c;
}

// Builds the result in textResult_ and assigns it at the end, so text and out may be the same
// string, and a throw leaves out untouched. In "Hello #Name!" the run "Hello " is copied, "#Name"
// is collected, and '!' triggers the lookup and is then copied as plain text.
void LocalizerText::LocalizeText(const string& text, string& out)
{
    CheckCodePage();
    textResult_.clear();
    keyValue_.clear();
    keyCount_ = 0;
    bool inKey = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inKey && keyChar_[uint8_t(c)]) {
            Collect(c);
            continue;
        }
        if (inKey) {
            Collect(0);
            keyValue_.clear();
            try {
                // The count includes the zero just collected, hence the minus one.
                LocalizeKey(keyCollector_, keyCount_ - 1, keyValue_);
            } catch (const std::runtime_error& error) {
                // Reports again with the whole text, so the message shows where the key stood. It
                // is reached only when errors are thrown.
                Report(Internal::TextMessage(error.what(), text));
            }
            textResult_ += keyValue_;
            inKey = false;
            keyCount_ = 0;
        }
        // This test follows the lookup above, so a '#' that ends one key can start the next.
        if (c == '#') {
            Collect('#');
            inKey = true;
            continue;
        }
        // The plain run up to the next key in one piece.
        const size_t next = std::min(text.find('#', at), text.size());
        textResult_.append(text, at, next - at);
        // Steps back by one because the loop adds one: for "Hello #Name" next is 6, at becomes 5,
        // and the loop resumes on the '#'. The current character is not '#', so next is at least
        // at + 1.
        at = next - 1;
    }
    if (inKey) {
        // The key that ends the text is not wrapped in the text report.
        Collect(0);
        LocalizeKey(keyCollector_, keyCount_ - 1, textResult_);
    }
    out = textResult_;
}

void LocalizerText::ValidateEntity(const string& entityName, bool withDescription)
{
    CheckCodePage();
    GenerateEntityNameKey(entityName, entityKey_);
    if (!HasKey(entityKey_.c_str(), uint32_t(entityKey_.size())))
        Report(Internal::NotFoundMessage(entityKey_));
    if (!withDescription)
        return;
    GenerateEntityDescKey(entityName, entityKey_);
    if (!HasKey(entityKey_.c_str(), uint32_t(entityKey_.size())))
        Report(Internal::NotFoundMessage(entityKey_));
}

void LocalizerText::LocalizeEntityName(const string& entityName, string& out)
{
    static_cast<IEntityValidator&>(*this).ValidateEntity(entityName, false);
    // Builds the key itself and does not rely on what the validation left in entityKey_.
    GenerateEntityNameKey(entityName, entityKey_);
    LocalizeKey(entityKey_.c_str(), uint32_t(entityKey_.size()), out);
}

void LocalizerText::LocalizeEntityDescription(const string& entityName, string& out)
{
    // Only the name key is validated, so an entity without one is reported even when its
    // description exists. A missing description is reported by LocalizeKey.
    static_cast<IEntityValidator&>(*this).ValidateEntity(entityName, false);
    GenerateEntityDescKey(entityName, entityKey_);
    LocalizeKey(entityKey_.c_str(), uint32_t(entityKey_.size()), out);
}

}  // namespace Localization
