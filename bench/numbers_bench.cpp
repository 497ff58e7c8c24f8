/*
 * Times the turning of a BigInt into its short display text, once an untimed conversion has shown
 * a decimal point in the result.
 */
#include <benchmark/benchmark.h>

#include "foundation/master/string_master.h"
#include "foundation/numbers/num_string_converter.h"

namespace {

/// Every damage number is abbreviated; 300 digits should take under 2 µs.
void AbbreviateNumber(benchmark::State& state) {
    Registry registry;
    StringMasterManager::SetCurrentLanguage(StringMasterManager::Language::English);
    // Leaves as many digits as the exponent says: 10^6 / 7 is 142857, six digits.
    const BigInt number = BigInt::Pow(10, static_cast<int>(state.range())) / 7;
    if (NumStringConverter::NumConvertToDispString(number).find('.') == std::string::npos) {
        state.SkipWithError("The table of units is missing");
    }
    for (auto _ : state) benchmark::DoNotOptimize(NumStringConverter::NumConvertToDispString(number));
}
BENCHMARK(AbbreviateNumber)->Arg(6)->Arg(300);

} // namespace
