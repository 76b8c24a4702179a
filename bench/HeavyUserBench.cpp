// A heavy user's preference files of growing size (S: the shipped file; M, L and, with
// --xl, XL of bench/HeavyPreferenceFile.h), and what each costs: the store's load, a
// reload, one profile's table of one application (what a profile switch builds in the window)
// and of every application, an Apply of
// one binding (how long it holds the editing thread, and until the file holds it), a macro
// step's waiting time and the application-specific switch saved as the window saves them (how
// long each holds the editing thread), and the agent program's start, reload and memory. Prints a
// Markdown table of medians with the growth exponent between the two largest sizes (time ~
// size^exponent); the goal is 1.1 at most for each, and an agent that keeps at most 3 times the
// file after any load and peaks at 4 times during a reload.
//
//   heavy_user_bench [--xl] [--runs N]

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AgentRun.h"
#include "bench/HeavyPreferenceFile.h"
#include "bench/HeavyUserTable.h"
#include "shared/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

// A start or reload that takes longer has failed.
constexpr double kAgentBoundSeconds = 1200.0;

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianSeconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(secondsOf(work));
    }
    return medianOf(times);
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* const kStoreLoad = "store: load (s)";
const char* const kStoreReload = "store: reload (s)";
const char* const kStoreSwitch =
    "store: one profile's table of one application, after the first load (s)";
const char* const kStoreSwitchReloaded =
    "store: one profile's table of one application, after three reloads (s)";
const char* const kStoreWhole =
    "store: one profile's table of every application, after the first load (s)";
const char* const kStoreWholeReloaded =
    "store: one profile's table of every application, after three reloads (s)";
const char* const kStoreApply = "store: an Apply, on the editing thread (s)";
const char* const kStoreApplySaved = "store: an Apply, until the file holds it (s)";
const char* const kStoreWaitTime = "store: a macro step's wait time, on the editing thread (s)";
const char* const kStoreAppSpecific =
    "store: the application-specific switch, on the editing thread (s)";
const char* const kAgentStart = "agent: start's load, to idle (s)";
const char* const kAgentReload = "agent: reload, type 3 (s)";
const char* const kAgentStartMemory = "agent: resident after start (x file)";
const char* const kAgentReloadMemory = "agent: resident after a reload (x file)";
const char* const kAgentStartPeak = "agent: peak during the start (x file)";
const char* const kAgentPeak = "agent: peak during a reload (x file)";
const std::vector<const char*> kRows = {
    kStoreLoad,        kStoreReload,        kStoreSwitch,       kStoreSwitchReloaded,
    kStoreWhole,       kStoreWholeReloaded, kStoreApply,        kStoreApplySaved,
    kStoreWaitTime,    kStoreAppSpecific,   kAgentStart,        kAgentReload,
    kAgentStartMemory, kAgentStartPeak,     kAgentReloadMemory, kAgentPeak};

// One binding of the profile changed and saved, as the window's Apply does.
void measureApply(PreferencesStore& store, const std::shared_ptr<ProfilePreference>& profile,
                  int runs, HeavyFigures& figures) {
    std::vector<double> held;
    std::vector<double> saved;
    for (int i = 0; i < runs && !profile->actions().empty(); ++i) {
        const ActionPreference previous = profile->actions().begin()->second;
        ActionPreference edited = previous;
        edited.setKeyCode(previous.keyCode() == 'A' ? 'B' : 'A');
        const auto start = std::chrono::steady_clock::now();
        const auto since = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        store.setProfileAction(previous, edited, true);
        held.push_back(since());
        store.waitForSaves();
        saved.push_back(since());
    }
    figures[kStoreApply] = medianOf(held);
    figures[kStoreApplySaved] = medianOf(saved);
}

// How long a save of a change made in place holds the editing thread, each save once the
// last one is written.
double medianHeld(PreferencesStore& store, int runs, const std::function<void()>& edit) {
    std::vector<double> held;
    for (int i = 0; i < runs; ++i) {
        held.push_back(secondsOf(edit));
        store.waitForSaves();
    }
    return medianOf(held);
}

// The first macro's first group, with a step: the shipped file has no macro, and gets one.
std::shared_ptr<MacroGroupPreference> groupWithAStep(PreferencesStore& store) {
    if (store.macros().empty()) {
        store.addMacro("Bench macro", false);
    }
    const auto macro = store.macros().begin()->second;
    if (macro->groups().empty()) {
        store.addMacroGroup(macro, false);
    }
    const auto group = macro->groups().front();
    if (group->actions().empty()) {
        auto step = std::make_shared<ActionPreference>();
        step->setActionType(1);
        step->setOwnerMacroGroup(group.get());
        group->addAction(step);
    }
    return group;
}

// A macro step's waiting time chosen as the macro editor saves it, and the profile's
// application-specific actions turned on or off as the application page saves it.
void measureEditsInPlace(PreferencesStore& store, const std::shared_ptr<ProfilePreference>& profile,
                         int runs, HeavyFigures& figures) {
    const auto group = groupWithAStep(store);
    store.waitForSaves();
    uint32_t preset = 0;
    figures[kStoreWaitTime] = medianHeld(store, runs, [&] {
        group->actions().front()->setWaitTimeType(++preset % 3);
        store.saveMacroOfGroup(group);
    });
    figures[kStoreAppSpecific] = medianHeld(store, runs, [&] {
        profile->setAppSpecificActive(!profile->appSpecificActive());
        store.commit(true, PreferencesChange::settingsOf(profile->key()));
    });
}

// A profile switch in the window builds the table of the application it shows, here the one
// outside every configured application; the table of every application is the store's whole
// answer, which the window does not ask for.
void measureTables(const PreferencesStore& store, const std::shared_ptr<ProfilePreference>& profile,
                   int runs, double& shown, double& whole) {
    shown = medianSeconds(runs, [&] { store.buildContextConfiguration(profile, std::string()); });
    whole = medianSeconds(runs, [&] { store.buildDeviceConfiguration(profile); });
}

void measureStore(const std::string& file, const std::string& folder, int runs,
                  HeavyFigures& figures) {
    const PreferencesStorePaths paths{file, folder + "/pelvane_profile_bind.json",
                                      WHIRLEN_BACKUP_PREFERENCES_FILE};
    figures[kStoreLoad] = medianSeconds(runs, [&] { PreferencesStore(paths).load(); });
    PreferencesStore store(paths);
    // As the window's store does.
    store.keepCopyForWriter();
    store.load();
    const auto firstMaxProfile = [&store] {
        const ProfileMap profiles = store.profiles();
        const auto found = profiles.find(heavyFirstMaxProfileKey());
        return found != profiles.end() ? found->second : store.defaultProfileForModel(1);
    };
    // The heap that reloads leave behind, all the old content freed among the new, makes the
    // same tables dearer: they are measured after the window's start and after reloads.
    measureTables(store, firstMaxProfile(), runs, figures[kStoreSwitch], figures[kStoreWhole]);
    figures[kStoreReload] = medianSeconds(runs, [&] {
        store.reload(false);
        store.load();
    });
    const auto profile = firstMaxProfile();
    measureTables(store, profile, runs, figures[kStoreSwitchReloaded],
                  figures[kStoreWholeReloaded]);
    measureApply(store, profile, runs, figures);
    measureEditsInPlace(store, profile, runs, figures);
}

bool measureAgent(const std::string& text, int runs, HeavyFigures& figures) {
    const double fileBytes = static_cast<double>(text.size());
    AgentRun agent(text);
    const auto load = agent.secondsUntilIdle(kAgentBoundSeconds);
    const auto started = agent.residentBytes();
    const auto startPeak = agent.peakResidentBytes();
    if (!agent.linked() || !load || !started || !startPeak || !agent.resetPeak()) {
        std::fprintf(stderr, "the agent did not start, or its memory cannot be read\n");
        return false;
    }
    figures[kAgentStart] = *load;
    figures[kAgentStartMemory] = *started / fileBytes;
    figures[kAgentStartPeak] = *startPeak / fileBytes;
    bool answered = true;
    figures[kAgentReload] = medianSeconds(runs, [&] { answered = agent.reload() && answered; });
    const auto resident = agent.residentBytes();
    const auto peak = agent.peakResidentBytes();
    if (!answered || !resident || !peak) {
        std::fprintf(stderr, "the agent did not answer a reload\n");
        return false;
    }
    figures[kAgentReloadMemory] = *resident / fileBytes;
    figures[kAgentPeak] = *peak / fileBytes;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const HeavyBenchOptions options = parseHeavyBenchOptions(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "heavy-user-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    const int result =
        runHeavySizes(folder, options, kRows, [&](const std::string& path, HeavyFigures& figures) {
            measureStore(path, folder, options.runs, figures);
            return measureAgent(readWhole(path), options.runs, figures);
        });
    std::error_code error;
    fs::remove_all(folder, error);
    return result;
}
