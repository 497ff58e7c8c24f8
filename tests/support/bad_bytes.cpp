/*
 * Tests a reader with damaged copies of good samples. Feed first passes the samples as they are,
 * then asks the mutator for one input after another, timing each call by the thread's clock and by
 * the wall clock. The first input that throws, takes too long or leaves a failure ends the run and
 * is printed in hexadecimal, so that unprintable bytes survive in the message.
 */
#include "support/bad_bytes.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include <gtest/gtest.h>
#include <time.h>

#include "engine/core/encoding.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

/// A reader that works this long on one input hangs. The time is the thread's own, which a busy machine does not
/// stretch; the wall clock has a looser limit, for a reader that waits.
constexpr auto slowestInput = std::chrono::seconds(1);
constexpr auto slowestInputByTheWall = std::chrono::seconds(10);
constexpr int mostMutations = 8;
constexpr std::size_t longestInput = 1 << 16;

/// Bytes that readers often treat apart: ends of strings, signs, the edges of signed and unsigned bytes.
constexpr std::string_view edgeBytes("\0\x01\x7f\x80\xff\xfe\"\\,\n\r[]{}<>=-0", 20);

// Keeps a reference to its source, which must outlive it and hold at least one sample. Each input
// starts from a fresh copy of a sample, so damage does not pile up from one input to the next.
class Mutator final {
public:
    Mutator(const BadBytes& source, unsigned seed) : source(source), random(seed) {}

    std::string Next() {
        std::string bytes = source.samples[Below(source.samples.size())];
        const std::size_t count = 1 + Below(mostMutations);
        for (std::size_t i = 0; i < count; ++i) Mutate(bytes);
        // Cut only after all the changes, because insertions can make the input grow.
        if (bytes.size() > longestInput) bytes.resize(longestInput);
        return bytes;
    }

private:
    // The distribution includes both ends, hence the minus one. The limit must be at least 1,
    // since 0 would wrap round to the largest size.
    std::size_t Below(std::size_t limit) { return std::uniform_int_distribution<std::size_t>(0, limit - 1)(random); }
    // A place may be the very end, which suits inserting and cutting but not indexing. An empty
    // input gives 0.
    std::size_t Place(const std::string& bytes) { return Below(bytes.size() + 1); }

    void Mutate(std::string& bytes) {
        switch (Below(8)) {
        case 0:
            if (!bytes.empty()) bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
            break;
        case 1:
            if (!bytes.empty()) bytes[Below(bytes.size())] = edgeBytes[Below(edgeBytes.size())];
            break;
        case 2: bytes.insert(Place(bytes), 1, static_cast<char>(Below(256))); break;
        case 3: {
            const std::size_t at = Place(bytes);
            // May erase nothing or all of the rest: with 10 bytes and a place of 7, the length is
            // 0 to 3.
            bytes.erase(at, Below(bytes.size() - at + 1));
            break;
        }
        case 4: {
            // A run of the input again, as repeated elements or a nesting that goes deep.
            const std::size_t at = Place(bytes);
            // The run has at most 63 bytes, and substr shortens it at the end of the input. Being
            // a copy, it stays the same while the insertions below change the input.
            const std::string run = bytes.substr(at, Below(64));
            for (std::size_t times = 1 + Below(16); times > 0; --times) bytes.insert(Place(bytes), run);
            break;
        }
        // A place is never beyond the size, so this only shortens.
        case 5: bytes.resize(Place(bytes)); break;
        case 6: {
            const std::string& other = source.samples[Below(source.samples.size())];
            const std::size_t from = Place(other);
            bytes.insert(Place(bytes), other.substr(from, Below(other.size() - from + 1)));
            break;
        }
        default:
            if (!source.words.empty()) bytes.insert(Place(bytes), source.words[Below(source.words.size())]);
            break;
        }
    }

    const BadBytes& source;
    std::mt19937 random;
};

std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::string Shown(std::string_view input) {
    return "the input in hexadecimal: " + EncodeHex(input);
}

} // namespace

void BadBytes::Feed(const std::function<void(std::string_view)>& reader) const {
    ASSERT_FALSE(samples.empty());
    const char* const longRun = std::getenv("LANTERNDEEP_FUZZ_SECONDS");
    const SteadyClock::time_point end = SteadyClock::now() + std::chrono::seconds(longRun ? std::atoi(longRun) : 0);
    // With GoogleTest's seed, the same samples and words give the same inputs again.
    Mutator mutator(*this, testing::UnitTest::GetInstance()->random_seed());
    for (const std::string& sample : samples) reader(sample);
    long runs = 0;
    // The environment variable replaces the count by a time limit; shortRuns then plays no part.
    for (; longRun ? SteadyClock::now() < end : runs < shortRuns; ++runs) {
        const std::string input = mutator.Next();
        const SteadyClock::time_point start = SteadyClock::now();
        const std::chrono::nanoseconds started = ThreadTime();
        try {
            reader(input);
        } catch (const std::exception& error) {
            FAIL() << "It threw \"" << error.what() << "\" at " << Shown(input);
        }
        ASSERT_LT(ThreadTime() - started, slowestInput) << "It hung on " << Shown(input);
        ASSERT_LT(SteadyClock::now() - start, slowestInputByTheWall) << "It hung on " << Shown(input);
        // A reader may report failures through EXPECT, which does not stop it, so this ties the
        // failure to its input.
        if (testing::Test::HasFailure()) FAIL() << "After " << Shown(input);
    }
    if (longRun) std::cout << runs << " inputs\n";
}
