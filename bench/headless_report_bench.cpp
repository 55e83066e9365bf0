// The headless report's cost as a script pays it: "helvarin --report=json" run
// as a child process, against a bare QCoreApplication that prints one line
// (bare_core_application), each timed in the CPU its process used (user and
// system, from wait4). The two run alternately in the same iterations, so a
// busy machine weighs on both alike; the ratio is the report's CPU over the
// bare program's.
//   headless_report_bench [--benchmark_...]   (HELVARIN_PROGRAM=path: another build)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// The CPU seconds `arguments` (the program first) took, its output dropped.
double ChildCpuSeconds(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " did not end well");
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void ReportJsonAgainstBareQCoreApplication(benchmark::State& state) {
    // Headless as a script runs it: no display, the C locale.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C", 1);
    // HELVARIN_PROGRAM names another build of the program to hold (an older
    // one, for the figures before a change).
    const char* other = std::getenv("HELVARIN_PROGRAM");
    const std::vector<std::string> report{other ? other : HELVARIN_EXECUTABLE, "--report=json"};
    const std::vector<std::string> bare{BARE_PROGRAM};
    double reportSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = ChildCpuSeconds(report);
        bareSeconds += ChildCpuSeconds(bare);
        reportSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["report_cpu_ms"] = reportSeconds / runs * 1e3;
    state.counters["bare_cpu_ms"] = bareSeconds / runs * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? reportSeconds / bareSeconds : 0;
}
BENCHMARK(ReportJsonAgainstBareQCoreApplication)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
