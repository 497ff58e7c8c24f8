// Hours of play with many changes of scene: whatever a scene leaves behind adds up, so after the first hour neither
// the count of nodes nor the memory may grow. ./check plays a short while; LANTERNDEEP_SOAK_HOURS=8 (bench/soundness
// soak) the long day.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer's own count of the bytes that are allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/scenes/scene_manager.h"
#include "drive/script.h"
#include "engine/scene/world.h"
#include "foundation/save/save_wrapper.h"
#include "support/battle_goes_on.h"
#include "support/journey.h"

namespace {

constexpr int sceneChangesInADay = 200;
constexpr int sceneChangesInACheck = 48;
constexpr Seconds shortRun = 6min;
/// Caches fill during the first part of a run: the first hour of a long one.
constexpr double warmUpShare = 1.0 / 8;
constexpr double nodeGrowthAllowed = 0.10;
constexpr long memoryGrowthAllowedKb = 24L * 1024;

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// What the program holds of the heap now, freed blocks not counted.
long HeapKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

/// The sanitizers keep freed memory aside for a while to catch late uses of it, so the resident size says nothing
/// under them; the heap still does.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentSizeTells = false;
#else
constexpr bool residentSizeTells = true;
#endif

struct Sample {
    std::size_t nodes = 0;
    long heapKb = 0;
    long residentKb = 0;
};

class Soak : public Journey {
protected:
    Sample Measure() {
        ExpectTheBattleGoesOn(*this);
        Wait(1s);
        return {World::Instance().Population(), HeapKilobytes(), ResidentKilobytes()};
    }

    /// Taps at the enemy for a while, then leaves the battle for the title and comes back, or reloads it.
    void PlayACycle(Seconds length, bool byTheTitle) {
        for (Seconds played = 0s; played < length; played += 1s) {
            TapAt({0, 100});
            Wait(1s);
        }
        if (byTheTitle) {
            SceneManager::LoadScene("title");
            WaitForScene("title");
            Tap("#start");
        } else {
            SceneManager::LoadScene("stage");
            Step();
        }
        WaitForScene("stage");
    }
};
INSTANTIATE_TEST_SUITE_P(, Soak, testing::Values("en"));

TEST_P(Soak, AfterTheFirstHourNodesAndMemoryStayFlat) {
    const char* const hours = std::getenv("LANTERNDEEP_SOAK_HOURS");
    const Seconds length = hours ? Seconds(std::atof(hours) * 3600) : shortRun;
    Launch();
    std::istringstream script("load mid");
    std::ostringstream out;
    RunScript(*this, script, out);
    SaveWrapper::SetBool("CLEAN_MASTER_CAUTION_FLAG_SAVE_KEY", true); // the title's caution, seen once

    const int cycles = (hours ? sceneChangesInADay : sceneChangesInACheck) / 2;
    const int warmUpCycles = static_cast<int>(cycles * warmUpShare);
    const Seconds cycleLength = length / cycles;
    const auto highest = [](const Sample& a, const Sample& b) {
        return Sample{std::max(a.nodes, b.nodes), std::max(a.heapKb, b.heapKb), std::max(a.residentKb, b.residentKb)};
    };
    const Sample first = Measure();
    // The battle's own crowd of balls, coins and boxes comes and goes, up to a tenth of its nodes, so a run is held to
    // the most that it had while it settled, not to one moment of it.
    Sample settled;
    Sample most;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        PlayACycle(cycleLength, true);
        PlayACycle(0s, false);
        const Sample now = Measure();
        if (cycle <= warmUpCycles) {
            settled = most = highest(settled, now);
            continue;
        }
        most = highest(most, now);
        EXPECT_LE(now.nodes, settled.nodes * (1 + nodeGrowthAllowed)) << "more nodes than after the first hour";
        EXPECT_LE(now.heapKb, settled.heapKb + memoryGrowthAllowedKb) << "more heap than after the first hour";
        if (residentSizeTells) {
            EXPECT_LE(now.residentKb, settled.residentKb + memoryGrowthAllowedKb)
                << "more memory than after the first hour";
        }
        if (HasFailure()) break;
    }
    std::cout << fmt::format("nodes {} at the start, {} after the first hour, at most {} after it\n", first.nodes,
                             settled.nodes, most.nodes)
              << fmt::format("heap {} MB at the start, {} MB after the first hour, at most {} MB after it\n",
                             first.heapKb / 1024, settled.heapKb / 1024, most.heapKb / 1024)
              << fmt::format("resident {} MB at the start, {} MB after the first hour, at most {} MB after it\n",
                             first.residentKb / 1024, settled.residentKb / 1024, most.residentKb / 1024);
}

} // namespace
