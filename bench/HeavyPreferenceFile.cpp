/*
 * Builds a heavy user's preference file as JSON and streams it to disk one element at a time.
 * writeHeavyPreferenceFile writes the top-level members by hand, then writeArray emits each array,
 * calling a builder per element and dumping only that element's JSON, so only one context, macro
 * or profile is in memory at once. Each action starts from plainAction, a complete record set to
 * neutral values, and binding then overlays the members of one of six kinds. Switch targets and
 * heavyFirstMaxProfileKey use the same profileKey as the profiles themselves, so every key they
 * name exists in the file.
 */
#include "bench/HeavyPreferenceFile.h"

#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "shared/prefs/NameTables.h"

namespace {

// Each macro group holds this many steps, so 50 steps make 5 groups and M's 20 steps make 2.
constexpr int kStepsPerGroup = 10;
constexpr int kContextsPerProfile = 3;
// Profiles alternate between these two models; model 1 is the one heavyFirstMaxProfileKey names.
constexpr int32_t kModels[] = {1, 2};
// The control index given to every macro step.
constexpr int32_t kNoControl = 60;
// Controls below it are buttons.
constexpr int32_t kFirstDialControl = 15;

std::string profileName(int index) {
    return "Profile " + std::to_string(index);
}

std::string macroName(int index) {
    return "Macro " + std::to_string(index);
}

std::string contextName(int index) {
    return "Application " + std::to_string(index);
}

// For example, model 1 and index 0 give "Profile##whirlen#" followed by that model's name, "#" and
// "Profile 0".
std::string profileKey(int32_t model, int index) {
    return "Profile##whirlen#" + deviceModelName(model) + "#" + profileName(index);
}

// Every member is present, so an action carries the full record even when its binding sets only a
// few members.
nlohmann::json plainAction(int32_t control, const std::string& owner, const std::string& context) {
    return {{"ActionType", "disabled"}, {"AppContextConfig", context},
            {"AppWindowName", ""},      {"Command", ""},
            {"CommandArgs", ""},        {"Comment", ""},
            {"DelayRepeat", 0},         {"KeyCode", ""},
            {"MacroToRun", ""},         {"MouseButton", controlNameFromIndex(control)},
            {"Profile", owner},         {"Repeat", 1},
            {"StartDelay", 0},          {"SwitchToProfile", ""},
            {"TextToWrite", ""},        {"Toggle", false},
            {"UseAlt", false},          {"UseCtrl", false},
            {"UseShift", false},        {"UseSpecial", false}};
}

// The kinds of binding a heavy user spreads over the controls, in turn.
nlohmann::json binding(int variant, const HeavyPreferenceShape& shape, int32_t model) {
    // Profiles pass index + control, so neighbouring controls cycle through the six kinds and each
    // profile starts one kind further on; for example, index 2 with control 3 gives 5, which is
    // volume_up.
    switch (variant % 6) {
        case 0:
            return {{"ActionType", "keypress"},
                    {"KeyCode", "KEY_F5"},
                    {"UseCtrl", true},
                    {"UseShift", true}};
        case 1:
            // Macros are numbered 0 to macros - 1, so the modulo always names a written macro;
            // shape.macros must be above zero.
            return {{"ActionType", "Run_Macro"}, {"MacroToRun", macroName(variant % shape.macros)}};
        case 2:
            return {{"ActionType", "command"},
                    {"Command", "C:\\Programs\\Tool" + std::to_string(variant) + "\\tool.exe"},
                    {"CommandArgs", "--open \"project " + std::to_string(variant) + "\""}};
        case 3:
            return {{"ActionType", "TypeText"},
                    {"TextToWrite", "Regards, and text number " + std::to_string(variant)}};
        case 4:
            // This targets the next profile of the same model and wraps around: in L, index 499
            // switches to index 0.
            return {{"ActionType", "Switch_To_Profile"},
                    {"SwitchToProfile", profileKey(model, (variant + 1) % shape.profilesPerModel)}};
        default:
            return {{"ActionType", "volume_up"}, {"Repeat", 10}, {"DelayRepeat", 1000}};
    }
}

nlohmann::json action(int32_t control, const std::string& owner, const std::string& context,
                      const nlohmann::json& members) {
    nlohmann::json action = plainAction(control, owner, context);
    // update replaces the neutral members with the binding's members and keeps all the others.
    action.update(members);
    return action;
}

nlohmann::json profile(const HeavyPreferenceShape& shape, int32_t model, int index) {
    const std::string owner = profileKey(model, index);
    nlohmann::json actions = nlohmann::json::array();
    // One action per control, in the empty context that applies outside every configured
    // application.
    for (const int32_t control : modelControlList(model)) {
        actions.push_back(action(control, owner, "", binding(index + control, shape, model)));
    }
    // Each profile gets three contexts chosen by (index + c) % contexts, so neighbouring profiles
    // share some of them. Only buttons are bound here, and adding c gives the same button a
    // different kind in each context.
    for (int c = 0; c < kContextsPerProfile; ++c) {
        const std::string context = contextName((index + c) % shape.contexts);
        for (const int32_t control : modelControlList(model)) {
            if (control >= kFirstDialControl) {
                continue;
            }
            actions.push_back(
                action(control, owner, context, binding(index + control + c, shape, model)));
        }
    }
    return {{"DeviceType", "whirlen"},
            {"DeviceModel", deviceModelName(model)},
            {"Comment", ""},
            {"Name", profileName(index)},
            {"Settings", {{"Comment", ""}, {"AppSpecificActive", true}}},
            {"Actions", std::move(actions)}};
}

nlohmann::json macro(const HeavyPreferenceShape& shape, int index) {
    nlohmann::json groups = nlohmann::json::array();
    // The last group may be shorter, because the inner loop also stops at stepsPerMacro;
    // MacroGroupID counts from 1, so step 20 is in group 3.
    for (int step = 0; step < shape.stepsPerMacro; step += kStepsPerGroup) {
        nlohmann::json steps = nlohmann::json::array();
        for (int s = step; s < step + kStepsPerGroup && s < shape.stepsPerMacro; ++s) {
            // Steps alternate between keypress and TypeText, and both KeyCode and TextToWrite are
            // set in either case.
            steps.push_back(action(kNoControl, "", "",
                                   {{"ActionType", s % 2 == 0 ? "keypress" : "TypeText"},
                                    {"KeyCode", "KEY_A"},
                                    {"TextToWrite", "step " + std::to_string(s)},
                                    {"DelayRepeat", 50}}));
        }
        groups.push_back({{"DeviceType", "all"},
                          {"DeviceModel", "all"},
                          {"Comment", ""},
                          {"MacroGroupID", step / kStepsPerGroup + 1},
                          {"Actions", std::move(steps)}});
    }
    return {{"DeviceType", "all"},
            {"DeviceModel", "all"},
            {"Comment", ""},
            {"Name", macroName(index)},
            {"MacroGroups", std::move(groups)}};
}

// Writes the member as an array whose elements come from element(i), i < count.
template <typename Element>
void writeArray(std::ofstream& out, const char* member, int count, Element element) {
    // Every array starts with a comma because the hand-written header ends on MinorVersion without
    // one, so the header must be written first.
    out << ",\n  \"" << member << "\": [";
    for (int i = 0; i < count; ++i) {
        // Only this element is serialized; its JSON is freed before the next one is built.
        out << (i == 0 ? "\n    " : ",\n    ") << element(i).dump();
    }
    out << "\n  ]";
}

}  // namespace

bool writeHeavyPreferenceFile(const HeavyPreferenceShape& shape, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << R"({
  "Comment": "a heavy user's preferences",
  "MajorVersion": 1,
  "MinorVersion": 1)";
    writeArray(out, "AppContextConfigurations", shape.contexts, [](int i) {
        const std::string n = std::to_string(i);
        return nlohmann::json{
            {"ConfigName", contextName(i)},
            {"ProgramContextPath", "C:\\Programs\\App" + n + "\\app" + n + ".exe"}};
    });
    writeArray(out, "Macros", shape.macros, [&](int i) { return macro(shape, i); });
    // Index i gives model kModels[i % 2] and profile i / 2: 0 gives model 1, index 0; 1 gives
    // model 2, index 0; 2 gives model 1, index 1.
    writeArray(out, "ProfilesPreferences", 2 * shape.profilesPerModel,
               [&](int i) { return profile(shape, kModels[i % 2], i / 2); });
    out << "\n}\n";
    // The stream's error state stays set, so a failure in any earlier write also makes this false.
    return static_cast<bool>(out.flush());
}

// This is the key of the first element written to ProfilesPreferences.
std::string heavyFirstMaxProfileKey() {
    return profileKey(1, 0);
}
