/*
 * Answers the application's questions about its surroundings: system language, local clock, power
 * state and main window. The language comes from the locale variables, cut to a two-letter code
 * and looked up in a fixed table. Requests the module does not serve are reported or refused with
 * false, and the window is a plain pointer stored without a lock.
 */
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <atomic>

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

// code must be in lower case, because languageCode lowers what it reads before the comparison.
struct Language {
    const char* code;
    const char* name;
};

// The system languages the library names.
constexpr Language languages[] = {
    {"bg", "bulgarian"}, {"cs", "czech"},    {"da", "danish"},     {"de", "german"},     {"en", "english"},
    {"es", "spanish"},   {"fr", "french"},   {"hu", "hungarian"},  {"it", "italian"},    {"ja", "japanese"},
    {"nl", "dutch"},     {"pl", "polish"},   {"pt", "portuguese"}, {"ru", "russian"},    {"sk", "slovak"},
    {"sv", "swedish"},   {"uk", "ukrainian"}, {"be", "belarussian"}, {"sl", "slovenian"}, {"et", "estonian"},
};

// Whether the unknown language was logged in this process.
std::atomic<bool> unknownLanguageLogged{false};

// The system's language code: the locale variables' first two letters.
String<8> languageCode()
{
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, so LC_ALL="" falls through to LC_MESSAGES and then
        // LANG.
        locale = std::getenv(name);
        if (locale != nullptr && *locale != 0)
            break;
    }
    // The loop may end on a null or empty LANG; "C" then gives the code "c", which matches no
    // entry in the table.
    if (locale == nullptr || *locale == 0)
        locale = "C";
    String<8> code;
    // "de_DE.UTF-8" gives "de" and "C.UTF-8" gives "c". The test against 'A' also stops at the
    // terminating zero, so a one-letter locale is not read past its end.
    for (int32_t i = 0; i < 2 && locale[i] >= 'A' && locale[i] != '_' && locale[i] != '.'; ++i)
        code.append(static_cast<char>(locale[i] >= 'A' && locale[i] <= 'Z' ? locale[i] - 'A' + 'a' : locale[i]));
    return code;
}

} // namespace

String<32>& Application::getCurrentLanguage(String<32>& output)
{
    const String<8> code = languageCode();
    for (const Language& language : languages) {
        if (qx_strcmp(code.getStr(), language.code) == 0) {
            output.assign(language.name);
            return output;
        }
    }
    // Cleared so that the caller does not keep an earlier name in a reused string.
    output.clear();
    // exchange lets just one caller see false, so the line is logged once even when threads ask
    // together.
    if (!unknownLanguageLogged.exchange(true))
        logJoined(logInformation, "qx::Application::getCurrentLanguage",
                  "getCurrentLanguage() return unknown language ID: ", code.getStr());
    return output;
}

bool Application::getCurDateTime(DateTime& dateTime)
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Local time, unlike fileDate, which gives UTC; the two need converting before they are
    // compared.
    struct tm fields {};
    ::localtime_r(&now.tv_sec, &fields);
    // Nanoseconds are cut, not rounded: 1999999 gives 1.
    dateTime.msecond = static_cast<uint16_t>(now.tv_nsec / 1000000);
    dateTime.second = static_cast<uint8_t>(fields.tm_sec);
    dateTime.minute = static_cast<uint8_t>(fields.tm_min);
    dateTime.hour = static_cast<uint8_t>(fields.tm_hour);
    dateTime.day = static_cast<uint8_t>(fields.tm_mday);
    // tm_mon runs from 0 to 11 and tm_year counts from 1900, while DateTime holds the calendar
    // values.
    dateTime.month = static_cast<uint8_t>(fields.tm_mon + 1);
    dateTime.year = static_cast<uint16_t>(fields.tm_year + 1900);
    return true;
}

bool Application::setCurDateTime(const DateTime& dateTime)
{
    // Each test travels with its own text, so the report names the field that failed.
    const struct {
        bool valid;
        const char* expression;
    } checks[] = {
        {dateTime.msecond <= 999, "dateTime.msecond <= 999"}, {dateTime.second <= 59, "dateTime.second <= 59"},
        {dateTime.minute <= 59, "dateTime.minute <= 59"},     {dateTime.hour <= 23, "dateTime.hour <= 23"},
        {dateTime.day <= 31, "dateTime.day <= 31"},           {dateTime.month <= 12, "dateTime.month <= 12"},
    };
    // The loop does not stop at the first failure: second 75 with hour 24 gives two reports.
    for (const auto& check : checks) {
        if (!check.valid)
            QX_REPORT("qx::Application::setCurDateTime", check.expression, "DateTime field error");
    }
    // A video module never sets the machine's clock.
    return false;
}

bool Application::getPowerInfo(PowerInfo&)
{
    QX_REPORT("qx::Application::getPowerInfo", "false", "Not implemented");
    // The caller's info is left as it was, so its fields mean nothing after this call.
    return false;
}

void Application::setHMainWindow(void* window)
{
    // Null is tested first, so it gets the parameter report even when a window is set. Storing it
    // clears the window, and the next one is then accepted without a report.
    if (window == nullptr)
        QX_REPORT("qx::Application::setHMainWindow", "hWindow != NULL", "Wrong parameters");
    else if (_mainWindow != nullptr)
        QX_REPORT("qx::Application::setHMainWindow", "_hMainWindow == NULL", "Main application window was already set");
    _mainWindow = window;
}

void* Application::getHMainWindow()
{
    if (_mainWindow == nullptr)
        QX_REPORT("qx::Application::getHMainWindow", "_hMainWindow != NULL", "Main Window was not created");
    return _mainWindow;
}

} // namespace qx
