// The agent program's resident memory after a preferences update (type 3) of the large
// preference file, beside the file's size: what the parse freed should go back to the
// system, not stay with an agent that runs all session. The agent runs as itself, with no
// controllers, no session bus and no X display, and is told over its socket as the
// configuration program tells it. The figure should stay within 3x the file; above that the
// benchmark reports an error. Each iteration times one reload, answered by a device list.

#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/AgentRun.h"
#include "bench/LargePreferenceFiles.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kLimitPerFileByte = 3.0;
// Profiles for a preference file of about 48 MiB, as large as any seen in the field.
constexpr int kProfilesOf48MiB = 1125;

void BM_AgentResidentMemoryAfterReload(benchmark::State& state) {
    const LargePreferenceFiles files(kProfilesOf48MiB);
    AgentRun agent(files.text());
    // The agent loads the file at start too, perhaps after a first reload has begun; once a
    // reload has been answered after that one, both are over.
    if (!agent.linked() || !agent.reload()) {
        state.SkipWithError("the agent did not start or did not answer");
        return;
    }
    std::optional<double> resident;
    for (auto _ : state) {
        if (!agent.reload()) {
            state.SkipWithError("the agent did not answer a reload");
            return;
        }
        state.PauseTiming();
        resident = agent.residentBytes();
        state.ResumeTiming();
    }
    if (!resident) {
        state.SkipWithError("the agent's resident memory cannot be read");
        return;
    }
    const double fileBytes = static_cast<double>(files.text().size());
    state.counters["file_MiB"] = fileBytes / kMiB;
    state.counters["resident_MiB"] = *resident / kMiB;
    state.counters["resident_per_file"] = *resident / fileBytes;
    if (*resident > kLimitPerFileByte * fileBytes) {
        // Kept past the call: the library may hold on to the text.
        static std::string message;
        message = "resident memory after the reload is " + std::to_string(*resident / kMiB) +
                  " MiB, above 3x the file's " + std::to_string(fileBytes / kMiB) + " MiB";
        state.SkipWithError(message.c_str());
    }
}
BENCHMARK(BM_AgentResidentMemoryAfterReload)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
