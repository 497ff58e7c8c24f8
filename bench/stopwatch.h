#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

/// How long some work took, by the wall and by this thread's own processor time. On a busy machine the two part: the
/// wall also counts the turns that other programs had meanwhile, which the thread's time leaves out.
struct Took {
    double wallMs = 0;
    double cpuMs = 0;
};

inline double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Took Time(const auto& work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
            ThreadCpuMilliseconds() - cpuStart};
}

inline Took& operator+=(Took& sum, const Took& more) {
    sum.wallMs += more.wallMs;
    sum.cpuMs += more.cpuMs;
    return sum;
}

inline Took Slower(const Took& a, const Took& b) {
    return {std::max(a.wallMs, b.wallMs), std::max(a.cpuMs, b.cpuMs)};
}

inline double Percentile(std::vector<double> times, std::size_t percent) {
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, times.size() * percent / 100)];
}
