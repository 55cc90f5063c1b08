#include "game/stdlib/stdlib_log.h"

#include <algorithm>
#include <locale>
#include <memory>
#include <streambuf>
#include <vector>

#include "game/stdlib/internal/log_ticks.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log_file.h"
#include "io/folders.h"
#include "platform/debug_output.h"

namespace StdLib::LogManager {

ILogOutput::~ILogOutput() = default;

namespace {

// Cuts the streamed characters into lines: every CR and every LF ends one.
// It keeps no put area, so every character arrives at overflow.
class DebugStreamBuf : public std::streambuf {
public:
    explicit DebugStreamBuf(int channel) : buffer_(1024, 0), channel_(channel) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        if (ch != '\r' && ch != '\n') {
            if (count_ + 4 >= buffer_.size())
                buffer_.resize(buffer_.size() * 2, 0);
            buffer_[count_++] = ch;
            return c;
        }
        buffer_[count_] = '\r';
        buffer_[count_ + 1] = '\n';
        buffer_[count_ + 2] = 0;
        count_ = 0;
        Write(channel_, buffer_.data());
        return c;
    }

private:
    std::vector<char> buffer_;
    size_t count_ = 0;
    int channel_;
};

class LogStream : public std::ostream {
public:
    explicit LogStream(int channel) : std::ostream(nullptr), buffer_(channel)
    {
        rdbuf(&buffer_);
        // Numbers read alike whatever locale the user has.
        imbue(std::locale::classic());
    }

private:
    DebugStreamBuf buffer_;
};

// One channel's outputs: its file output first.
struct OutputListW {
    explicit OutputListW(const string& name)
    {
        xPlatform::DebugOutput("OutputListW\n");
        const uint8_t flags = IsAbsoluteLogName(name.c_str()) ? LOG_FLUSH | LOG_TIMESTAMP
                                                              : LOG_RELATIVE | LOG_FLUSH | LOG_TIMESTAMP;
        file = std::make_unique<FileOutput>(name.c_str(), flags);
        outputs.push_back(file.get());
        xPlatform::DebugOutput("OutputListW END\n");
    }

    std::unique_ptr<FileOutput> file;
    std::vector<ILogOutput*> outputs;
};

struct OutputLists {
    OutputLists() : list{OutputListW(GetStdLogFileName()), OutputListW(GetStdErrFileName())} {}
    OutputListW list[2];
};

// The lists and the streams live to the very end of the process, never
// destroyed, so that a line written from another object's destructor at exit
// still arrives.
OutputLists* madeLists = nullptr;

OutputLists& Lists()
{
    if (!madeLists) {
        xPlatform::DebugOutput("2\n");
        madeLists = new OutputLists;
        xPlatform::DebugOutput("3\n");
    }
    return *madeLists;
}

OutputListW& ListOf(int channel)
{
    return Lists().list[channel == CHANNEL_ERROR ? 1 : 0];
}

string LogFileName(const char* name)
{
    string folder = xIo::ProfilePath();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder + "\\" + name;
}

} // namespace

std::ostream& StdLog()
{
    static LogStream* stream = new LogStream(CHANNEL_STD);
    return *stream;
}

std::ostream& StdErr()
{
    static LogStream* stream = new LogStream(CHANNEL_ERROR);
    return *stream;
}

void Init()
{
    xPlatform::DebugOutput("0\n");
    if (Debug::g_DebugOutputFlags == 0)
        Debug::FatalError(
            "You must init Debug::g_DebugOutputFlags before call this function! See Debug.h for details!");
    xPlatform::DebugOutput("1\n");
    Lists();
}

void Write(int channel, const char* line)
{
    if (channel != CHANNEL_STD && channel != CHANNEL_ERROR)
        return;
    if (channel == CHANNEL_ERROR) {
        for (ILogOutput* output : ListOf(CHANNEL_ERROR).outputs)
            output->Write(line);
        xPlatform::DebugOutput(line);
    }
    for (ILogOutput* output : ListOf(CHANNEL_STD).outputs)
        output->Write(line);
    xPlatform::DebugOutput(line);
}

void AddOutput(int channel, ILogOutput& output)
{
    std::vector<ILogOutput*>& outputs = ListOf(channel).outputs;
    if (std::find(outputs.begin(), outputs.end(), &output) == outputs.end())
        outputs.push_back(&output);
}

void RemoveOutput(int channel, ILogOutput& output)
{
    std::vector<ILogOutput*>& outputs = ListOf(channel).outputs;
    const auto found = std::find(outputs.begin(), outputs.end(), &output);
    if (found != outputs.end())
        outputs.erase(found);
}

ILogOutput& GetFileOutput(int channel)
{
    return *ListOf(channel).file;
}

uint32_t GetStartTicks()
{
    return Internal::StartTicks();
}

uint32_t GetTicks()
{
    return Internal::TickCount();
}

void LogLine(const char* text)
{
    StdLog() << (text ? text : "") << std::endl;
}

void Flush()
{
    if (!madeLists)
        return;
    for (OutputListW& list : madeLists->list)
        list.file->Flush();
}

const string& GetStdLogFileName()
{
    static const string name = LogFileName("Vh_Debug.log");
    return name;
}

const string& GetStdErrFileName()
{
    static const string name = LogFileName("Vh_Error.log");
    return name;
}

} // namespace StdLib::LogManager
