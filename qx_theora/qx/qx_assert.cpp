#include "qx_theora/qx/qx_assert.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/message_box.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_vector.h"

namespace qx {

namespace {

constexpr char failedCaption[] = "Video module: Assertion failed";
constexpr char listCaption[] = "Video module: Assertion list";

// The dialog as this build can show it: the report as a message box, then
// Ignore with the skip count 0.
class MessageBoxDialog : public AssertDialog {
public:
    AssertAnswer show(const AssertInfo& site) override
    {
        String<1024> text("Assertion failed: ");
        text.append(site.expression);
        text.append("\nFile name, line #: ");
        text.append(site.file);
        text.append(", #");
        text.appendInt(site.line);
        text.append("\nSource function: ");
        text.append(site.function);
        text.append("\nText description: ");
        text.append(site.message);
        showBox(failedCaption, text.getStr());
        return AssertAnswer{};
    }
    bool showList(AssertTable& table, bool ignoreAll) override
    {
        String<1024> text;
        for (int32_t i = 0; i < table.size(); ++i) {
            text.append(table.row(i).file);
            text.append(", ");
            text.appendInt(table.row(i).line);
            text.append(": ");
            text.appendInt(table.row(i).hits);
            text.append('\n');
        }
        showBox(listCaption, text.getStr());
        return ignoreAll;
    }

private:
    static void showBox(const char* caption, const char* text)
    {
        xPlatform::eMessageBoxParams box;
        box.style = xPlatform::MsgBox_Ok | xPlatform::MsgBox_IconError;
        box.caption = caption;
        box.text = text;
        xPlatform::ShowMessageBox(box);
    }
};

struct AssertState {
    std::atomic<bool> enabled{false};
    std::atomic<bool> ignoreAll{false};
    std::mutex nestingLock;
    int32_t nesting = 0;
    // The site table and the dialog are touched only by the one report
    // that holds nesting level 0.
    Vector<AssertInfo, 100> sites;
    MessageBoxDialog defaultDialog;
    std::atomic<AssertDialog*> dialog{nullptr};
};

AssertState& state()
{
    static AssertState assertState;
    return assertState;
}

AssertDialog& dialog()
{
    AssertDialog* chosen = state().dialog.load();
    return chosen != nullptr ? *chosen : state().defaultDialog;
}

} // namespace

int32_t AssertTable::size() const
{
    return state().sites.size();
}

const AssertInfo& AssertTable::row(int32_t index) const
{
    return state().sites[index];
}

void AssertTable::erase(int32_t index)
{
    state().sites.erase(index);
}

void setAssertDialog(AssertDialog* chosen)
{
    state().dialog = chosen;
}

void assertStartup()
{
    state().ignoreAll = false;
    state().enabled = true;
}

bool assertionsEnabled()
{
    return state().enabled;
}

void clearAssertSites()
{
    state().sites.clear();
    state().ignoreAll = false;
}

void assertSummary()
{
    ApplicationBase* application = baseApplication();
    Vector<AssertInfo, 100>& sites = state().sites;
    for (int32_t i = 0; application != nullptr && i < sites.size(); ++i) {
        String<64> text("Assertion failed ");
        text.appendInt(sites[i].hits);
        text.append(" time(s)");
        application->debugOutput(sites[i].file, sites[i].line, sites[i].function, text.getStr());
    }
    state().enabled = false;
}

bool Application::onAssert(const char* file, int32_t line, const char* function, const char* expression,
                           const char* message)
{
    AssertState& assert = state();
    if (!assert.enabled)
        return true;
    int32_t nesting;
    {
        std::lock_guard<std::mutex> guard(assert.nestingLock);
        nesting = assert.nesting++;
    }
    // Left on every way out, a fatal error's thrown exception included.
    struct Leave {
        AssertState& state;
        ~Leave()
        {
            std::lock_guard<std::mutex> guard(state.nestingLock);
            --state.nesting;
        }
    } leave{assert};
    bool result = true;
    if (nesting == 0) {
        result = _showAssert(file, line, function, expression, message);
    } else if (nesting == 1) {
        xPlatform::eMessageBoxParams box;
        box.style = xPlatform::MsgBox_Ok | xPlatform::MsgBox_IconError;
        box.caption = failedCaption;
        box.text = "Second assert failed. All asserts disabled";
        xPlatform::ShowMessageBox(box);
    }
    return result;
}

bool Application::_showAssert(const char* file, int32_t line, const char* function, const char* expression,
                              const char* message)
{
    AssertState& assert = state();
    AssertInfo* site = nullptr;
    for (AssertInfo& known : assert.sites)
        if (known.line == line && std::strcmp(known.file, file) == 0)
            site = &known;
    if (site == nullptr) {
        if (assert.sites.size() == assert.sites.capacity()) {
            debugOutput(__FILE_NAME__, __LINE__, "qx::Application::_showAssert", "ASSERT list overflow");
            return false;
        }
        assert.sites.pushBack(AssertInfo{file, line, function, expression, message, 0, 0});
        site = &assert.sites[assert.sites.size() - 1];
    }
    ++site->hits;
    if (assert.ignoreAll || site->skipCount == -1)
        return true;
    if (site->skipCount > 0) {
        --site->skipCount;
        return true;
    }
    // The site keeps the texts of its first report; the dialog shows this one's.
    AssertInfo shown = *site;
    shown.function = function;
    shown.expression = expression;
    shown.message = message;
    AssertAnswer answer = dialog().show(shown);
    switch (answer.outcome) {
    case AssertOutcome::Debug:
        return false;
    case AssertOutcome::Ignore:
        if (answer.ignore == AssertIgnore::SkipCount)
            site->skipCount = answer.skipCount;
        else if (answer.ignore == AssertIgnore::Site)
            site->skipCount = -1;
        else
            assert.ignoreAll = true;
        return true;
    case AssertOutcome::Quit:
        fatalError("Assert manager requests termination");
        return false;
    case AssertOutcome::List: {
        site->skipCount = -1;
        AssertTable table;
        assert.ignoreAll = dialog().showList(table, assert.ignoreAll);
        return true;
    }
    case AssertOutcome::Failed:
        break;
    }
    return false;
}

} // namespace qx
