// Times one run of a program on the X display of $DISPLAY: from its spawn to
// its first window, and from each scripted key press to the next window, each
// to the moment it became viewable and to its first paint (see WindowWatch.h
// for how these are told apart).
//
//   bench_first_paint [--settle MS] [--timeout MS] [--trace] [--step KEY,EXPECT,LABEL]...
//                     -- PROGRAM [ARGUMENT]...
//
// KEY is Return or Tab, sent through XTEST to whatever has the focus. EXPECT
// "window" waits for a client window viewable for the first time in its life
// since the press, painted and active; "repaint" waits for any drawing. After
// each, the screen must stay undrawn for the settle time, so that the next
// press meets an idle program. LABEL "-" reports nothing.
//
// Prints one line per measure on standard output, in milliseconds:
//   start VIEWABLE PAINTED
//   LABEL VIEWABLE PAINTED
// and exits 1 with the reason on standard error when a wait runs out.
// --trace writes the X events it goes by, and the presses, to standard error.
#include "WindowWatch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr uint32_t kReturnKeysym = 0xff0d;
constexpr uint32_t kTabKeysym = 0xff09;
// Waits poll at least this often, so that a quiet spell is seen when it ends.
constexpr double kPollMs = 5;

struct Step {
    uint32_t keysym;
    bool newWindow;
    std::string label;
};

struct Options {
    double settleMs = 150;
    double timeoutMs = 10000;
    bool trace = false;
    std::vector<Step> steps;
    std::vector<char *> program;
};

[[noreturn]] void Usage(const std::string &why)
{
    std::fprintf(stderr,
                 "%s\nusage: bench_first_paint [--settle MS] [--timeout MS] [--trace] "
                 "[--step KEY,EXPECT,LABEL]... -- PROGRAM [ARGUMENT]...\n",
                 why.c_str());
    std::exit(2);
}

Step ParseStep(const std::string &text)
{
    const auto first = text.find(',');
    const auto second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos)
        Usage("a step is KEY,EXPECT,LABEL: " + text);
    const std::string key = text.substr(0, first);
    const std::string expect = text.substr(first + 1, second - first - 1);
    Step step{0, expect == "window", text.substr(second + 1)};
    if (key == "Return")
        step.keysym = kReturnKeysym;
    else if (key == "Tab")
        step.keysym = kTabKeysym;
    else
        Usage("unknown key " + key);
    if (expect != "window" && expect != "repaint")
        Usage("unknown expectation " + expect);
    return step;
}

Options Parse(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (option == "--trace") {
            options.trace = true;
            continue;
        }
        if (i + 1 >= argc)
            Usage(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--settle")
            options.settleMs = std::stod(value);
        else if (option == "--timeout")
            options.timeoutMs = std::stod(value);
        else if (option == "--step")
            options.steps.push_back(ParseStep(value));
        else
            Usage("unknown option " + option);
    }
    for (++i; i < argc; ++i)
        options.program.push_back(argv[i]);
    if (options.program.empty())
        Usage("no program given after --");
    options.program.push_back(nullptr);
    return options;
}

class Run {
public:
    explicit Run(const Options &options) : options_(options), watch_(options.trace) {}

    ~Run()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void Start()
    {
        const double spawned = bench::NowMs();
        if (options_.trace)
            std::fprintf(stderr, "%12.3f spawned    %s\n", spawned, options_.program[0]);
        if (posix_spawnp(&pid_, options_.program[0], nullptr, nullptr, options_.program.data(),
                         environ)
            != 0) {
            pid_ = 0;
            throw std::runtime_error(std::string("cannot start ") + options_.program[0]);
        }
        Report("start", spawned, AwaitNewWindow(spawned, "the first window"));
        Settle();
    }

    void Press(const Step &step)
    {
        const double pressed = watch_.PressKey(step.keysym);
        if (options_.trace)
            std::fprintf(stderr, "%12.3f pressed    %s\n", pressed,
                         step.keysym == kReturnKeysym ? "Return" : "Tab");
        if (step.newWindow) {
            Report(step.label, pressed, AwaitNewWindow(pressed, "a new window after a key"));
        } else {
            Await([&] { return watch_.LastDamageAt() >= pressed; }, "a repaint after a key");
        }
        Settle();
    }

    // Ends the program and waits until the window manager has let go of its
    // windows, so that the next run starts on an empty screen.
    void End()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        const double deadline = bench::NowMs() + options_.timeoutMs;
        if (!watch_.WaitUntil([&] { return watch_.FollowedCount() == 0; }, deadline))
            std::fprintf(stderr, "bench_first_paint: windows of the program left after its end\n");
    }

private:
    const bench::Client &AwaitNewWindow(double since, const char *what)
    {
        const bench::Client *found = nullptr;
        Await(
            [&] {
                for (const auto &[window, client] : watch_.Clients()) {
                    if (client.fresh && client.viewable && client.viewableAt >= since
                        && client.paintedAt >= 0 && watch_.ActiveWindow() == window) {
                        found = &client;
                        return true;
                    }
                }
                return false;
            },
            what);
        return *found;
    }

    void Settle()
    {
        const double from = bench::NowMs();
        Await(
            [&] {
                const double now = bench::NowMs();
                return now - std::max(from, watch_.LastDamageAt()) >= options_.settleMs;
            },
            "the screen to stay undrawn");
    }

    template <typename Condition>
    void Await(Condition condition, const char *what)
    {
        const double deadline = bench::NowMs() + options_.timeoutMs;
        while (!condition()) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                throw std::runtime_error(std::string("the program ended while waiting for ")
                                         + what);
            }
            const double now = bench::NowMs();
            if (now >= deadline)
                throw std::runtime_error(std::string("timed out waiting for ") + what);
            watch_.Pump(std::min(kPollMs, deadline - now));
        }
    }

    static void Report(const std::string &label, double from, const bench::Client &client)
    {
        if (label == "-")
            return;
        std::printf("%s %.3f %.3f\n", label.c_str(), client.viewableAt - from,
                    client.paintedAt - from);
        std::fflush(stdout);
    }

    const Options &options_;
    bench::WindowWatch watch_;
    pid_t pid_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const Options options = Parse(argc, argv);
    try {
        Run run(options);
        run.Start();
        for (const Step &step : options.steps)
            run.Press(step);
        run.End();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_first_paint: %s\n", error.what());
        return 1;
    }
    return 0;
}
