/*
 * Runs a benchmark body in a forked child and carries its results back over a pipe as lines of
 * text. The child formats its error, times and counters and writes them in one go after the body
 * returns; the parent reads to the end of the pipe, reaps the child, checks how it ended and only
 * then parses. The parent's own loop does no work: it replays the child's times into its state.
 */
#include "bench/game_demo_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace xBench {

namespace {

void WriteAll(int fd, const std::string& text)
{
    // A write to a pipe may take only part of the text, so the rest is sent again from where it
    // stopped.
    for (size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            return;
        written += size_t(n);
    }
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    return text;
}

// The child's report, a line each: "E <error>", "T <seconds>" for each
// iteration, "C <value> <name>" for each counter.
std::string Report(const std::string& error, const std::vector<double>& seconds, const benchmark::State& state)
{
    std::ostringstream out;
    // 17 significant digits bring a double back from text unchanged.
    out.precision(17);
    if (!error.empty())
        out << "E " << error << '\n';
    for (double s : seconds)
        out << "T " << s << '\n';
    for (const auto& [name, counter] : state.counters)
        out << "C " << counter.value << ' ' << name << '\n';
    return out.str();
}

}  // namespace

void RunInChild(benchmark::State& state, eChildBody body)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        state.SkipWithError("no pipe to a child process");
        return;
    }
    // Output still buffered at the fork would be copied into the child, whose own flush would
    // print it a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        state.SkipWithError("no child process");
        return;
    }
    if (child == 0) {
        ::close(channel[0]);
        std::vector<double> seconds;
        const std::string error = body(state, seconds);
        WriteAll(channel[1], Report(error, seconds, state));
        ::close(channel[1]);
        std::fflush(nullptr);
        // What the run made stays with the child: nothing of the process's
        // end runs (the parent's files and modules are the parent's).
        ::_exit(0);
    }
    ::close(channel[1]);
    // Read before waiting: a child whose report overfills the pipe blocks until it is read, and
    // waiting first would hang both. Reading ends once no write end is open, hence the parent
    // closes its own beforehand.
    std::istringstream report(ReadAll(channel[0]));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = WIFSIGNALED(status) ? "by signal " + std::to_string(WTERMSIG(status))
                                                    : "with " + std::to_string(WEXITSTATUS(status));
        state.SkipWithError(("the child process ended " + how).c_str());
        return;
    }
    std::vector<double> seconds;
    std::string error;
    benchmark::UserCounters counters;
    for (std::string line; std::getline(report, line);) {
        if (line.size() < 2)
            continue;
        std::istringstream fields(line.substr(2));
        if (line[0] == 'E') {
            error = line.substr(2);
        } else if (line[0] == 'T') {
            double s = 0;
            fields >> s;
            seconds.push_back(s);
        } else if (line[0] == 'C') {
            double value = 0;
            std::string name;
            fields >> value;
            // The name comes last on its line and is taken whole, so it may hold spaces.
            std::getline(fields >> std::ws, name);
            counters[name] = value;
        }
    }
    if (!error.empty() || seconds.empty()) {
        state.SkipWithError(error.empty() ? "the child process timed nothing" : error.c_str());
        return;
    }
    size_t next = 0;
    // The index wraps when the parent iterates more often than the child timed: times 0.5 and 0.25
    // over three iterations give 0.5, 0.25, 0.5.
    for (auto _ : state)
        state.SetIterationTime(seconds[next++ % seconds.size()]);
    for (const auto& [name, counter] : counters)
        state.counters[name] = counter;
}

}  // namespace xBench
