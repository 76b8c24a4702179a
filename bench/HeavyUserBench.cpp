// A heavy user's preference files of growing size (S: the shipped file; M, L and, with
// --xl, XL of bench/HeavyPreferenceFile.h), and what each costs: the store's load, a
// reload, the rebuild of one profile's table (a profile switch in the window), an Apply of
// one binding (how long it holds the editing thread, and until the file holds it), and the
// agent program's start, reload and memory. Prints a Markdown table of medians with the
// growth exponent between the two largest sizes (time ~ size^exponent); the goal is 1.1 at
// most for each, and an agent that keeps at most 3 times the file after any load and
// peaks at 4 times during a reload.
//
//   heavy_user_bench [--xl] [--runs N]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AgentRun.h"
#include "bench/HeavyPreferenceFile.h"
#include "shared/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMiB = 1024.0 * 1024.0;
// A start or reload that takes longer has failed.
constexpr double kAgentBoundSeconds = 1200.0;

struct Options {
    bool xl = false;
    int runs = 3;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--xl") == 0) {
            options.xl = true;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        }
    }
    return options;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? NAN : values[values.size() / 2];
}

double medianSeconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(secondsOf(work));
    }
    return median(times);
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One size's figures, by row name.
using Figures = std::map<std::string, double>;

const char* const kStoreLoad = "store: load (s)";
const char* const kStoreReload = "store: reload (s)";
const char* const kStoreRebuild = "store: one profile's table (s)";
const char* const kStoreApply = "store: an Apply, on the editing thread (s)";
const char* const kStoreApplySaved = "store: an Apply, until the file holds it (s)";
const char* const kAgentStart = "agent: start's load, to idle (s)";
const char* const kAgentReload = "agent: reload, type 3 (s)";
const char* const kAgentStartMemory = "agent: resident after start (x file)";
const char* const kAgentReloadMemory = "agent: resident after a reload (x file)";
const char* const kAgentStartPeak = "agent: peak during the start (x file)";
const char* const kAgentPeak = "agent: peak during a reload (x file)";
const char* const kRows[] = {kStoreLoad,       kStoreReload,       kStoreRebuild, kStoreApply,
                             kStoreApplySaved, kAgentStart,        kAgentReload,  kAgentStartMemory,
                             kAgentStartPeak,  kAgentReloadMemory, kAgentPeak};

// One binding of the profile changed and saved, as the window's Apply does.
void measureApply(PreferencesStore& store, const std::shared_ptr<ProfilePreference>& profile,
                  int runs, Figures& figures) {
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
    figures[kStoreApply] = median(held);
    figures[kStoreApplySaved] = median(saved);
}

void measureStore(const std::string& file, const std::string& folder, int runs, Figures& figures) {
    const PreferencesStorePaths paths{file, folder + "/pelvane_profile_bind.json",
                                      WHIRLEN_BACKUP_PREFERENCES_FILE};
    figures[kStoreLoad] = medianSeconds(runs, [&] { PreferencesStore(paths).load(); });
    PreferencesStore store(paths);
    store.load();
    figures[kStoreReload] = medianSeconds(runs, [&] {
        store.reload(false);
        store.load();
    });
    const ProfileMap profiles = store.profiles();
    const auto found = profiles.find(heavyFirstMaxProfileKey());
    const auto profile = found != profiles.end() ? found->second : store.defaultProfileForModel(1);
    figures[kStoreRebuild] = medianSeconds(runs, [&] { store.buildDeviceConfiguration(profile); });
    measureApply(store, profile, runs, figures);
}

bool measureAgent(const std::string& text, int runs, Figures& figures) {
    const double fileBytes = static_cast<double>(text.size());
    std::optional<AgentRun> agent;
    figures[kAgentStart] = secondsOf([&] {
        agent.emplace(text);
        agent->awaitIdleMainThread(kAgentBoundSeconds);
    });
    const auto started = agent->residentBytes();
    const auto startPeak = agent->peakResidentBytes();
    if (!agent->linked() || !started || !startPeak || !agent->resetPeak()) {
        std::fprintf(stderr, "the agent did not start, or its memory cannot be read\n");
        return false;
    }
    figures[kAgentStartMemory] = *started / fileBytes;
    figures[kAgentStartPeak] = *startPeak / fileBytes;
    bool answered = true;
    figures[kAgentReload] = medianSeconds(runs, [&] { answered = agent->reload() && answered; });
    const auto resident = agent->residentBytes();
    const auto peak = agent->peakResidentBytes();
    if (!answered || !resident || !peak) {
        std::fprintf(stderr, "the agent did not answer a reload\n");
        return false;
    }
    figures[kAgentReloadMemory] = *resident / fileBytes;
    figures[kAgentPeak] = *peak / fileBytes;
    return true;
}

void printTable(const std::vector<std::string>& names, const std::vector<double>& sizes,
                const std::vector<Figures>& figures) {
    std::printf("\n| | ");
    for (size_t i = 0; i < names.size(); ++i) {
        std::printf("%s (%.2f MiB) | ", names[i].c_str(), sizes[i] / kMiB);
    }
    const size_t last = names.size() - 1;
    std::printf("growth %s→%s |\n|---|", names[last - 1].c_str(), names[last].c_str());
    for (size_t i = 0; i <= names.size(); ++i) {
        std::printf("---|");
    }
    std::printf("\n");
    for (const char* row : kRows) {
        std::printf("| %s | ", row);
        for (const Figures& size : figures) {
            std::printf("%.4g | ", size.at(row));
        }
        const double exponent = std::log(figures[last].at(row) / figures[last - 1].at(row)) /
                                std::log(sizes[last] / sizes[last - 1]);
        // Memory rows are ratios to the file: their growth is the exponent less one.
        const bool ratio = std::strstr(row, "x file") != nullptr;
        std::printf("size^%.2f |\n", ratio ? exponent + 1 : exponent);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "heavy-user-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    // A copy: the Apply writes the file it measures.
    const std::string small = folder + "/S.json";
    fs::copy_file(WHIRLEN_BACKUP_PREFERENCES_FILE, small);
    std::vector<std::pair<std::string, std::string>> files{{"S", small}};
    std::vector<HeavyPreferenceShape> shapes{kHeavyShapeM, kHeavyShapeL};
    if (options.xl) {
        shapes.push_back(kHeavyShapeXL);
    }
    bool generated = true;
    for (const HeavyPreferenceShape& shape : shapes) {
        const std::string path = folder + "/" + shape.name + ".json";
        generated = writeHeavyPreferenceFile(shape, path) && generated;
        files.emplace_back(shape.name, path);
    }
    std::vector<std::string> names;
    std::vector<double> sizes;
    std::vector<Figures> figures;
    bool measured = generated;
    for (const auto& [name, path] : files) {
        if (!measured) {
            break;
        }
        std::fprintf(stderr, "%s...\n", name.c_str());
        names.push_back(name);
        sizes.push_back(static_cast<double>(fs::file_size(path)));
        figures.emplace_back();
        measureStore(path, folder, options.runs, figures.back());
        measured = measureAgent(readWhole(path), options.runs, figures.back());
    }
    std::error_code error;
    fs::remove_all(folder, error);
    if (!measured) {
        return 1;
    }
    printTable(names, sizes, figures);
    return 0;
}
