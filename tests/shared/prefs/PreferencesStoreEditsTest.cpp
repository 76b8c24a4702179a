/*
 * Tests edits of a PreferencesStore through a fixture that writes a default file with one profile,
 * one macro and one context, loads it and counts notifications. Each edit returns an EditResult
 * that says whether it was taken or refused with a Refusal, and how its save went. effectOf
 * deletes the default file first, so the file's return proves a save, and counts notifications.
 * Later groups check the device configuration tables, what each PreferencesChange reports,
 * notifying outside the data lock, and saves written on a writer thread that WriteGate can hold.
 * SettingsFolderTest blocks the settings folder to show that failed saves are held, reported and
 * written by the next save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "shared/prefs/NameTables.h"
#include "shared/prefs/PreferencesStore.h"
#include "tests/shared/prefs/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using Refusal = EditResult::Refusal;

const std::string kMax = "whirlenmax";
const std::string kLite = "whirlenlite";
// The key of the larger model's default profile, used where an action falls back to factory
// defaults.
const std::string kMaxDefault = profileKey(kMax, "default");
constexpr uint32_t kKeypress = 12;

// A loaded store with a profile "Work" (Whirlen Max) holding one keypress on
// button 1, a macro "M" and a context "Editor" for "editor.exe".
class StoreEditTest : public StoreTest {
protected:
    // placeFiles runs before the file is written, so a subclass can move the paths into a folder
    // of its own first.
    void SetUp() override {
        StoreTest::SetUp();
        placeFiles();
        const nlohmann::json keypress = actionJson({{"ActionType", "keypress"},
                                                    {"KeyCode", "KEY_A"},
                                                    {"MouseButton", "DeviceButton_1"},
                                                    {"Profile", workKey}});
        write(paths_.defaultFile,
              documentJson({profileJson(kMax, "Work", {keypress})}, {{{"Name", "M"}}},
                           {{{"ConfigName", "Editor"}, {"ProgramContextPath", "editor.exe"}}})
                  .dump());
        // As the window's store: a save copies for the writer only what was touched.
        store().keepCopyForWriter();
        // Loading happens before subscribing, so the counter starts at zero and counts only each
        // test's own notifications.
        store().load();
        store().subscribe(&subscriber);
    }

    void TearDown() override {
        // The subscriber is a member, so it is removed before the store can outlive it.
        store().unsubscribe(&subscriber);
        StoreTest::TearDown();
    }

    // Where the default and bind files are, before anything is written.
    virtual void placeFiles() {}

    // Work must still exist under workKey when this is called.
    std::shared_ptr<ProfilePreference> work() { return store().profiles().at(workKey); }

    // Whether fn saved the default file and how often it notified.
    std::pair<bool, int> effectOf(const std::function<void()>& fn) {
        // Removing the file first means its existence afterwards can only come from a save made by
        // fn. waitForSaves is needed because saves finish on the writer's thread.
        fs::remove(paths_.defaultFile);
        const int before = subscriber.count;
        fn();
        store().waitForSaves();
        return {fs::exists(paths_.defaultFile), subscriber.count - before};
    }

    const std::string workKey = profileKey(kMax, "Work");
    CountingSubscriber subscriber;
};

// Taken and a profile of the other model are added without saving, so the rename is checked
// against the model in memory rather than the file.
TEST_F(StoreEditTest, RenameProfileRules) {
    auto other = std::make_shared<ProfilePreference>(1, 1);
    other->setName("Taken");
    ASSERT_TRUE(store().addProfile(other, false).isTaken());
    auto lite = std::make_shared<ProfilePreference>(1, 2);
    lite->setName("LiteName");
    ASSERT_TRUE(store().addProfile(lite, false).isTaken());

    // Renaming to the same name is Invalid rather than NameTaken, and "default" is refused as a
    // name for any profile.
    const std::tuple<const char*, std::string, Refusal> refused[] = {
        {"same name", "Work", Refusal::Invalid},
        {"empty", "", Refusal::Invalid},
        {"taken in the model", "Taken", Refusal::NameTaken},
        {"to default", "default", Refusal::Invalid},
    };
    // A refusal neither saves nor notifies, carries no save result, and leaves Work under its old
    // key.
    for (const auto& [why, name, refusal] : refused) {
        SCOPED_TRACE(why);
        std::optional<EditResult> renamed;
        EXPECT_EQ(
            effectOf([&, name = name] { renamed = store().renameProfile(workKey, name, true); }),
            std::make_pair(false, 0));
        EXPECT_EQ(renamed->refusal(), refusal);
        EXPECT_FALSE(renamed->save());
        EXPECT_EQ(store().profiles().count(workKey), 1U);
    }
    // The default profile itself cannot be renamed, and an unknown key gives Missing.
    EXPECT_EQ(store().renameProfile(kMaxDefault, "Other", true).refusal(), Refusal::Invalid);
    EXPECT_EQ(store().renameProfile("Profile##whirlen#whirlenmax#None", "X", true).refusal(),
              Refusal::Missing);
}

// Binding a device to Work first means the rename must also move the binding and every action's
// profile key to the new key.
TEST_F(StoreEditTest, RenameProfileMovesActionsAndBindings) {
    auto lite = std::make_shared<ProfilePreference>(1, 2);
    lite->setName("LiteName");
    ASSERT_TRUE(store().addProfile(lite, false).isTaken());
    ASSERT_TRUE(settled(store().setProfileBind("MXV2dev", workKey, true)).isSaved());
    // A name of the other model is free.
    EXPECT_EQ(effectOf([&] {
                  EXPECT_TRUE(settled(store().renameProfile(workKey, "LiteName", true)).isSaved());
              }),
              std::make_pair(true, 1));

    const std::string newKey = profileKey(kMax, "LiteName");
    EXPECT_EQ(store().profiles().count(workKey), 0U);
    ASSERT_EQ(store().profiles().count(newKey), 1U);
    for (const auto& [key, action] : store().profiles().at(newKey)->actions()) {
        EXPECT_EQ(action.profile(), newKey);
    }
    EXPECT_EQ(store().boundProfile("MXV2dev")->key(), newKey);

    // Another process sees the rename and the binding that follows it.
    PreferencesStore& agent = freshStore();
    agent.load();
    ASSERT_TRUE(agent.boundProfile("MXV2dev"));
    EXPECT_EQ(agent.boundProfile("MXV2dev")->key(), newKey);
    const auto action = agent.profiles().at(newKey)->findAction("", 0);
    ASSERT_TRUE(action);
    EXPECT_TRUE(agent.setProfileAction(*action, *action, false).isTaken());
}

// Adding a group first shows that a NameTaken refusal leaves the existing macro object and its
// groups untouched. An empty name is Invalid.
TEST_F(StoreEditTest, AddMacroRefusesATakenKeyAndKeepsItsGroups) {
    const auto macro = store().macros().at("Macro##all#all#M");
    ASSERT_TRUE(store().addMacroGroup(macro, false).isTaken());
    EXPECT_EQ(
        effectOf([&] { EXPECT_EQ(store().addMacro("M", true).refusal(), Refusal::NameTaken); }),
        std::make_pair(false, 0));
    EXPECT_EQ(store().macros().at("Macro##all#all#M"), macro);
    EXPECT_EQ(macro->groups().size(), 1U);
    EXPECT_EQ(store().addMacro("", true).refusal(), Refusal::Invalid);
    EXPECT_EQ(effectOf([&] { EXPECT_TRUE(settled(store().addMacro("N", true)).isSaved()); }),
              std::make_pair(true, 1));
    // A new macro's key is built from its name, as "Macro##all#all#" plus the name.
    EXPECT_EQ(store().macroByName("N")->key(), "Macro##all#all#N");
}

TEST_F(StoreEditTest, AddProfileRefusesInvalidProfiles) {
    // Type and model are passed to the profile constructor in that order.
    const auto make = [](uint32_t type, uint32_t model, const std::string& name) {
        auto profile = std::make_shared<ProfilePreference>(type, model);
        profile->setName(name);
        return profile;
    };
    // In these cases only type 1 with model 1 or 2 is accepted. Type or model 0 and the other
    // values are refused as Invalid, and the existing Work key is NameTaken.
    const std::tuple<const char*, std::shared_ptr<ProfilePreference>, Refusal> refused[] = {
        {"null", nullptr, Refusal::Invalid},
        {"no name", make(1, 1, ""), Refusal::Invalid},
        {"any type", make(0, 1, "A"), Refusal::Invalid},
        {"any model", make(1, 0, "A"), Refusal::Invalid},
        {"unknown model", make(1, 3, "A"), Refusal::Invalid},
        {"unknown type", make(2, 1, "A"), Refusal::Invalid},
        {"key taken", make(1, 1, "Work"), Refusal::NameTaken},
    };
    for (const auto& [why, profile, refusal] : refused) {
        SCOPED_TRACE(why);
        EXPECT_EQ(effectOf([&, profile = profile, refusal = refusal] {
                      EXPECT_EQ(store().addProfile(profile, true).refusal(), refusal);
                  }),
                  std::make_pair(false, 0));
    }
    // The refused add with Work's key did not replace Work, which still holds its one action.
    EXPECT_EQ(store().profiles().at(workKey)->actions().size(), 1U);
    // With save false the add notifies once but writes nothing and returns no save result.
    EXPECT_EQ(effectOf([&] {
                  const EditResult added = store().addProfile(make(1, 2, "A"), false);
                  EXPECT_TRUE(added.isTaken());
                  EXPECT_FALSE(added.save());
              }),
              std::make_pair(false, 1));
}

// Two hundred groups added in a row each get a non-zero id and no id repeats within the macro. A
// null macro and a macro not held by the store are both Invalid.
TEST_F(StoreEditTest, MacroGroupIdsAreNonZeroAndUniqueWithinTheMacro) {
    const auto macro = store().macros().at("Macro##all#all#M");
    std::set<uint32_t> ids;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(store().addMacroGroup(macro, false).isTaken());
        const auto group = macro->groups().back();
        EXPECT_NE(group->macroGroupID(), 0U);
        ids.insert(group->macroGroupID());
    }
    EXPECT_EQ(ids.size(), 200U);
    EXPECT_EQ(macro->groups().size(), 200U);
    EXPECT_EQ(store().addMacroGroup(nullptr, false).refusal(), Refusal::Invalid);
    EXPECT_EQ(store().addMacroGroup(std::make_shared<MacroPreference>(), false).refusal(),
              Refusal::Invalid);
}

TEST_F(StoreEditTest, AddApplicationContextConfigurationCodes) {
    // A name and a path both taken give the combined refusal NameAndPathTaken rather than either
    // one alone. An empty name or path is Invalid before any taken check.
    const std::tuple<const char*, std::string, std::string, Refusal> cases[] = {
        {"empty path", "New", "", Refusal::Invalid},
        {"empty name", "", "new.exe", Refusal::Invalid},
        {"name taken", "Editor", "new.exe", Refusal::NameTaken},
        {"path taken", "New", "editor.exe", Refusal::PathTaken},
        {"both taken", "Editor", "editor.exe", Refusal::NameAndPathTaken},
    };
    for (const auto& [why, name, path, refusal] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(effectOf([&, name = name, path = path, refusal = refusal] {
                      EXPECT_EQ(store().addApplicationContextConfiguration(name, path).refusal(),
                                refusal);
                  }),
                  std::make_pair(false, 0));
    }
    EXPECT_EQ(
        effectOf([&] {
            EXPECT_TRUE(
                settled(store().addApplicationContextConfiguration("New", "new.exe")).isSaved());
        }),
        std::make_pair(true, 1));
    EXPECT_EQ(store().applicationContextConfiguration("New").programContextPath(), "new.exe");
}

// A configuration path that is the whole given path wins over one that is only a substring of it,
// even if the substring match's name sorts first. Matching is case-sensitive, and an empty path
// matches no configuration.
TEST_F(StoreEditTest, FindApplicationContextPrefersExactOverSubstring) {
    // "Alpha" sorts first and matches as a substring; "Zulu" matches exactly.
    ASSERT_TRUE(settled(store().addApplicationContextConfiguration("Alpha", "tool.exe")).isSaved());
    ASSERT_TRUE(
        settled(store().addApplicationContextConfiguration("Zulu", "C:\\bin\\tool.exe")).isSaved());
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\bin\\tool.exe", "Zulu"},
        {"D:\\other\\tool.exe", "Alpha"},
        {"C:\\Apps\\editor.exe", "Editor"},
        {"C:\\Apps\\EDITOR.EXE", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(store().findApplicationContextConfiguration(path).configName(), name) << path;
    }
}

// setAction changes the default profile in memory without a commit, and defaultAction reads that.
// The toggle set on control 15 in the editor appears on control 16's default action in that
// context, named for the editor and owned by the default profile.
TEST_F(StoreEditTest, DefaultActionUsesTheContextsProgramPath) {
    // The default profile's dial toggles only inside the editor.
    const auto defaults = store().defaultProfileForModel(1);
    ActionPreference toggling(1, 1, 15, store().applicationContextConfiguration("Editor"));
    toggling.setActionType(kActionTypeDisabled);
    toggling.setToggle(true);
    toggling.setProfile(defaults->key());
    defaults->setAction(toggling);
    // The factory profiles have no action for the editor.
    const ActionPreference action =
        store().defaultAction(store().applicationContextConfiguration("Editor"), 16, 1);
    EXPECT_TRUE(action.toggle());
    EXPECT_EQ(action.appContextName(), "Editor");
    EXPECT_EQ(action.profile(), defaults->key());

    // Outside any application the factory action comes first.
    const ActionPreference factory = store().defaultAction({}, 16, 1);
    EXPECT_EQ(factory.actionType(), kActionTypeDisabled);
    EXPECT_FALSE(factory.toggle());
    EXPECT_EQ(factory.profile(), kMaxDefault);
}

// commit(false) returns no save result and is silent. commit(true) and saveAndNotify each write
// once and notify once.
TEST_F(StoreEditTest, CommitFalseNeitherSavesNorNotifies) {
    EXPECT_EQ(effectOf([&] { EXPECT_FALSE(store().commit(false).save()); }),
              std::make_pair(false, 0));
    EXPECT_EQ(effectOf([&] { EXPECT_TRUE(settled(store().commit(true)).isSaved()); }),
              std::make_pair(true, 1));
    EXPECT_EQ(effectOf([&] { EXPECT_TRUE(settled(store().saveAndNotify()).isSaved()); }),
              std::make_pair(true, 1));
}

// Deleting a bound profile drops the binding from memory and from the bind file, and the device
// falls back to its model's default profile. A second delete gives Missing with no effect.
TEST_F(StoreEditTest, DeleteProfileFallsBackToTheDefaultProfile) {
    ASSERT_TRUE(settled(store().setProfileBind("MXV2dev", workKey, true)).isSaved());
    EXPECT_EQ(
        effectOf([&] { EXPECT_TRUE(settled(store().deleteProfile(workKey, true)).isSaved()); }),
        std::make_pair(true, 1));
    EXPECT_FALSE(store().boundProfile("MXV2dev"));
    EXPECT_EQ(store().profileForDevice("MXV2dev", 1)->key(), kMaxDefault);
    EXPECT_THAT(read(paths_.profileBindFile), ::testing::Not(HasSubstr(workKey)));
    EXPECT_EQ(effectOf([&] {
                  EXPECT_EQ(store().deleteProfile(workKey, true).refusal(), Refusal::Missing);
              }),
              std::make_pair(false, 0));
}

TEST_F(StoreEditTest, DeleteMacroAndContextClearTheirUses) {
    // Work gets a Run Macro action on control 2 naming M and an editor action on control 3; both
    // must be cleared by the deletions below.
    auto work = this->work();
    ActionPreference runMacro(1, 1, 2, {});
    runMacro.setActionType(kActionTypeRunMacro);
    runMacro.setMacroToRunByName("M");
    runMacro.setProfile(workKey);
    work->setAction(runMacro);
    ActionPreference inEditor(1, 1, 3, store().applicationContextConfiguration("Editor"));
    inEditor.setActionType(1);
    inEditor.setProfile(workKey);
    work->setAction(inEditor);

    // With save false the delete notifies once but does not write. The Run Macro action that named
    // M stays on control 2 but becomes disabled with an empty macro key.
    EXPECT_EQ(
        effectOf([&] { EXPECT_TRUE(store().deleteMacro("Macro##all#all#M", false).isTaken()); }),
        std::make_pair(false, 1));
    EXPECT_TRUE(store().macros().empty());
    const auto cleared = work->findAction("", 2);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->actionType(), kActionTypeDisabled);
    EXPECT_TRUE(cleared->macroKey().empty());

    // Deleting the context removes the actions bound within it; deleting it again gives Missing.
    EXPECT_EQ(
        effectOf([&] {
            EXPECT_TRUE(settled(store().deleteApplicationContextConfiguration("Editor")).isSaved());
        }),
        std::make_pair(true, 1));
    EXPECT_FALSE(work->findAction("editor.exe", 3));
    EXPECT_EQ(store().deleteApplicationContextConfiguration("Editor").refusal(), Refusal::Missing);
}

// Editing a copy of the existing action and passing both old and new lets the store find and
// replace the binding.
TEST_F(StoreEditTest, SetProfileAction) {
    const ActionPreference previous = work()->actions().begin()->second;
    ActionPreference edited = previous;
    edited.setKeyCode('B');
    EXPECT_EQ(effectOf([&] {
                  EXPECT_TRUE(settled(store().setProfileAction(previous, edited, true)).isSaved());
              }),
              std::make_pair(true, 1));
    EXPECT_EQ(work()->findAction("", 0)->keyCode(), 'B');

    // An action naming a profile the store lacks is refused as Missing, with an error in the log
    // and neither save nor notification.
    ActionPreference orphan = edited;
    orphan.setProfile("Profile##whirlen#whirlenmax#Nobody");
    std::string log;
    EXPECT_EQ(effectOf([&] {
                  log = logOf([&] {
                      EXPECT_EQ(store().setProfileAction(previous, orphan, true).refusal(),
                                Refusal::Missing);
                  });
              }),
              std::make_pair(false, 0));
    EXPECT_THAT(log, HasSubstr("Error. A profile to set keybind to was not found!"));
}

// A taken name is NameTaken, an empty one Invalid and an unknown key Missing.
TEST_F(StoreEditTest, RenameAndMoveMacroParts) {
    ASSERT_TRUE(store().addMacro("Other", false).isTaken());
    EXPECT_EQ(store().renameMacro("Macro##all#all#M", "Other", true).refusal(), Refusal::NameTaken);
    EXPECT_EQ(store().renameMacro("Macro##all#all#M", "", true).refusal(), Refusal::Invalid);
    EXPECT_EQ(store().renameMacro("Macro##all#all#Gone", "Neu", true).refusal(), Refusal::Missing);
    EXPECT_EQ(
        effectOf([&] {
            EXPECT_TRUE(settled(store().renameMacro("Macro##all#all#M", "Neu", true)).isSaved());
        }),
        std::make_pair(true, 1));
    const auto macro = store().macroByName("Neu");
    ASSERT_TRUE(macro);
    // Renaming keeps the key built from the old name "M"; only the name changes.
    EXPECT_EQ(macro->key(), "Macro##all#all#M");

    ASSERT_TRUE(store().addMacroGroup(macro, false).isTaken());
    const auto first = macro->groups().back();
    ASSERT_TRUE(store().addMacroGroup(macro, false).isTaken());
    const auto second = macro->groups().back();
    // Moving from index 1 to 0 puts the second group first. Moving step 0 to index 1 below puts
    // step at the back.
    store().moveMacroGroup(macro, 1, 0, false);
    EXPECT_EQ(macro->groups().front(), second);
    auto step = std::make_shared<ActionPreference>();
    step->setOwnerMacroGroup(first.get());
    first->addAction(step);
    first->addAction(std::make_shared<ActionPreference>());
    store().moveMacroGroupAction(first, 0, 1, false);
    EXPECT_EQ(first->actions().back(), step);
    // Deleting a group with save true writes once and notifies once.
    EXPECT_EQ(effectOf([&] { store().deleteMacroGroup(macro, first, true); }),
              std::make_pair(true, 1));
    EXPECT_EQ(macro->groups().size(), 1U);
}

// Two macros share the name Same. macroKey gives the key with "all", the one that sorts first,
// while macroName resolves either key to the name. An empty name or key gives an empty result.
TEST_F(StoreEditTest, MacroKeyOfASharedNameIsTheFirstKey) {
    write(paths_.defaultFile,
          documentJson(nlohmann::json::array(), {{{"Name", "Same"}, {"DeviceType", "whirlen"}},
                                                 {{"Name", "Same"}, {"DeviceType", "all"}}})
              .dump());
    PreferencesStore& s = freshStore();
    s.load();
    EXPECT_EQ(s.macroKey("Same"), "Macro##all#all#Same");
    EXPECT_EQ(s.macroName("Macro##whirlen#all#Same"), "Same");
    EXPECT_EQ(s.macroKey(""), "");
    EXPECT_EQ(s.macroName(""), "");
}

// After each step, what a lookup by name finds: the macro key of a name (the
// key a Run Macro binding read from a file gets), and the configuration of a
// program path (the one a profile's table gives an application's defaults).
TEST_F(StoreEditTest, LookupsByNameFollowEveryChange) {
    // The steps run in order on one store, each checking what lookups give after its change. A
    // free-standing ActionPreference read from JSON must resolve a Run_Macro name to the same key
    // as store().macroKey, so the name lookup it uses follows every store change.
    const std::string mKey = "Macro##all#all#M";
    const std::string nKey = "Macro##all#all#N";
    const std::string other = file("other.json");
    struct Step {
        std::string what;
        std::function<void()> change;
        std::vector<std::pair<std::string, std::string>> macroKeys;
        std::vector<std::pair<std::string, std::string>> contextsOfPaths;
    };
    const std::vector<Step> steps = {
        {"loaded", [] {}, {{"M", mKey}, {"N", ""}}, {{"editor.exe", "Editor"}, {"", ""}}},
        {"macro added",
         [&] { ASSERT_TRUE(store().addMacro("N", false).isTaken()); },
         {{"M", mKey}, {"N", nKey}},
         {}},
        {"macro renamed",
         [&] { ASSERT_TRUE(store().renameMacro(nKey, "Renamed", false).isTaken()); },
         {{"N", ""}, {"Renamed", nKey}},
         {}},
        {"macro deleted",
         [&] { ASSERT_TRUE(store().deleteMacro(nKey, false).isTaken()); },
         {{"Renamed", ""}, {"M", mKey}},
         {}},
        {"configuration added",
         [&] {
             ASSERT_TRUE(
                 settled(store().addApplicationContextConfiguration("Tool", "tool.exe")).isSaved());
         },
         {},
         {{"tool.exe", "Tool"}, {"C:\\bin\\tool.exe", "Tool"}, {"editor.exe", "Editor"}}},
        {"configuration deleted",
         [&] {
             ASSERT_TRUE(settled(store().deleteApplicationContextConfiguration("Tool")).isSaved());
         },
         {},
         {{"tool.exe", ""}, {"editor.exe", "Editor"}}},
        {"configuration of the same name merged with another path",
         [&] {
             // Loading a file with a configuration named Editor replaces that configuration's
             // path: afterwards editor.exe finds nothing and ed.exe finds Editor.
             write(other,
                   documentJson(nlohmann::json::array(), nlohmann::json::array(),
                                {{{"ConfigName", "Editor"}, {"ProgramContextPath", "ed.exe"}}})
                       .dump());
             ASSERT_TRUE(store().loadFiles({other}, false));
         },
         {},
         {{"editor.exe", ""}, {"ed.exe", "Editor"}}},
        {"file loaded in place of the content",
         [&] {
             write(paths_.defaultFile,
                   documentJson(nlohmann::json::array(), {{{"Name", "N"}}},
                                {{{"ConfigName", "Viewer"}, {"ProgramContextPath", "view.exe"}}})
                       .dump());
             // reload(false) and then load replace the content with the file's. M disappears, and
             // N, read from the file, gets the same key format as before.
             store().reload(false);
             store().load();
         },
         {{"M", ""}, {"N", nKey}},
         {{"ed.exe", ""}, {"view.exe", "Viewer"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (const auto& [name, key] : step.macroKeys) {
            EXPECT_EQ(store().macroKey(name), key) << name;
            ActionPreference read;
            read.fromJson({{"ActionType", "Run_Macro"}, {"MacroToRun", name}});
            EXPECT_EQ(read.macroKey(), key) << name;
        }
        for (const auto& [path, name] : step.contextsOfPaths) {
            EXPECT_EQ(store().findApplicationContextConfiguration(path).configName(), name) << path;
        }
    }
}

// A profile's table gives each application the actions of every configured path
// that occurs in its own, the later in key order over the earlier, and the
// defaults the toggles of that exact path.
TEST_F(StoreEditTest, DeviceConfigurationOfOverlappingPaths) {
    ASSERT_TRUE(
        settled(store().addApplicationContextConfiguration("A Tool", "tool.exe")).isSaved());
    ASSERT_TRUE(settled(store().addApplicationContextConfiguration("B Tool", "C:\\bin\\tool.exe"))
                    .isSaved());
    auto work = this->work();
    const auto bind = [&](const std::string& context, uint32_t control, uint32_t type,
                          bool toggle) {
        ActionPreference action(1, 1, control, store().applicationContextConfiguration(context));
        action.setActionType(type);
        action.setToggle(toggle);
        action.setProfile(workKey);
        work->setAction(action);
    };
    bind("A Tool", 1, kKeypress, false);
    bind("B Tool", 1, kActionTypeCommand, false);
    bind("A Tool", 2, kKeypress, false);
    bind("A Tool", 15, kActionTypeDisabled, true);

    const DeviceConfiguration configuration = store().buildDeviceConfiguration(work);
    const ControlActionMap& narrow = configuration.at("tool.exe");
    const ControlActionMap& wide = configuration.at("C:\\bin\\tool.exe");
    EXPECT_EQ(narrow.at(1).actionType(), kKeypress);
    EXPECT_EQ(wide.at(1).actionType(), kActionTypeCommand);
    EXPECT_EQ(wide.at(2).actionType(), kKeypress);
    EXPECT_EQ(configuration.at("").at(1).actionType(), kActionTypeDisabled);
    // The dial's toggle is of the configuration whose path it is bound to.
    EXPECT_TRUE(narrow.at(16).toggle());
    EXPECT_EQ(narrow.at(16).appContextName(), "A Tool");
    EXPECT_FALSE(wide.at(16).toggle());
    EXPECT_EQ(wide.at(16).appContextName(), "B Tool");
    EXPECT_EQ(wide.at(16).profile(), workKey);
}

// A binding under browser.exe and one in the smaller model's default profile show that the table
// covers every control of each model in every entry.
TEST_F(StoreEditTest, DeviceConfigurationCoversEveryControlOfBothModels) {
    ASSERT_TRUE(
        settled(store().addApplicationContextConfiguration("Browser", "browser.exe")).isSaved());
    auto work = this->work();
    ActionPreference inBrowser(1, 1, 5, store().applicationContextConfiguration("Browser"));
    inBrowser.setActionType(1);
    inBrowser.setProfile(workKey);
    work->setAction(inBrowser);
    // A control that the smaller model lacks is kept, not filled in.
    const auto lite = store().defaultProfileForModel(2);
    ActionPreference foreign(1, 2, 7, {});
    foreign.setActionType(1);
    foreign.setProfile(lite->key());
    lite->setAction(foreign);

    // Each profile's table has three entries: the general one, editor.exe and browser.exe. Every
    // control of the model is present and valid there, and carries that entry's path.
    for (const auto& profile : {work, lite}) {
        const uint32_t model = profile->deviceModel();
        const auto controls = modelControlList(static_cast<int32_t>(model));
        const DeviceConfiguration configuration = store().buildDeviceConfiguration(profile);
        ASSERT_EQ(configuration.size(), 3U) << model;
        for (const auto& [path, actions] : configuration) {
            SCOPED_TRACE(path);
            for (const int32_t control : controls) {
                const auto found = actions.find(static_cast<uint32_t>(control));
                ASSERT_NE(found, actions.end()) << control;
                EXPECT_TRUE(found->second.isValid()) << control;
                EXPECT_EQ(found->second.appContextPath(), path) << control;
            }
        }
    }
    // The smaller model's general entry holds exactly 51 actions.
    EXPECT_EQ(store().buildDeviceConfiguration(lite).at("").size(), 51U);
    const DeviceConfiguration configuration = store().buildDeviceConfiguration(work);
    // The browser binding on control 5 stays in browser.exe's entry, and the general entry keeps
    // control 5 disabled.
    EXPECT_EQ(configuration.at("browser.exe").at(5).actionType(), 1U);
    EXPECT_EQ(configuration.at("").at(5).actionType(), kActionTypeDisabled);
    // The general binding stays under ""; an application's entry holds its own.
    EXPECT_EQ(configuration.at("").at(0).keyCode(), 'A');
    EXPECT_EQ(configuration.at("editor.exe").at(0).actionType(), kActionTypeDisabled);
    EXPECT_TRUE(store().buildDeviceConfiguration(nullptr).empty());
}

// The window builds only the entry of the application it shows: the same as the
// whole table's, and the general one for a path that no configuration has.
TEST_F(StoreEditTest, ContextConfigurationIsThatEntryOfTheWholeTable) {
    ASSERT_TRUE(
        settled(store().addApplicationContextConfiguration("A Tool", "tool.exe")).isSaved());
    auto work = this->work();
    ActionPreference inTool(1, 1, 3, store().applicationContextConfiguration("A Tool"));
    inTool.setActionType(kKeypress);
    inTool.setProfile(workKey);
    work->setAction(inTool);

    for (const auto& profile : {work, store().defaultProfileForModel(2)}) {
        for (const auto& [path, actions] : store().buildDeviceConfiguration(profile)) {
            EXPECT_EQ(store().buildContextConfiguration(profile, path), actions) << path;
        }
        EXPECT_EQ(store().buildContextConfiguration(profile, "unknown.exe"),
                  store().buildDeviceConfiguration(profile).at(""));
    }
    EXPECT_EQ(store().buildContextConfiguration(work, "tool.exe").at(3).actionType(), kKeypress);
    EXPECT_TRUE(store().buildContextConfiguration(nullptr, "").empty());
}

// Notes what each notification said the change touched.
class ChangeRecorder : public PreferencesUpdateSubscriber {
public:
    void onPreferencesChanged(const PreferencesChange& change) override {
        // Each change is copied, so it can be read after the notification returns.
        changes.push_back(change);
    }
    std::vector<PreferencesChange> changes;
};

// What an edit says it touched is all that the window brings up to date after it.
TEST_F(StoreEditTest, EachEditTellsWhatItTouched) {
    const std::string otherKey = profileKey(kMax, "Other");
    auto other = std::make_shared<ProfilePreference>(1, 1);
    other->setName("Other");
    ASSERT_TRUE(store().addProfile(other, false).isTaken());
    const std::string macroKey = store().macroKey("M");
    const auto setKey = [&](char key) {
        const ActionPreference previous = *work()->findAction("", 0);
        ActionPreference edited = previous;
        edited.setKeyCode(key);
        return store().setProfileAction(previous, edited, false);
    };
    struct Case {
        const char* name;
        std::function<EditResult()> edit;
        bool profileList;
        bool macros;
        bool contexts;
        // The actions of Work, and of the other profile.
        bool workActions;
        bool otherActions;
        // The macro "M" and another one.
        bool macroM;
        bool otherMacro;
    };
    const Case cases[] = {
        {"binding", [&] { return setKey('C'); }, false, false, false, true, false, false, false},
        {"macro group", [&] { return store().addMacroGroup(store().macros().at(macroKey), false); },
         false, true, false, false, false, true, false},
        {"macro step moved",
         [&] {
             // The two steps added here are also what the next case changes in place.
             const auto group = store().macros().at(macroKey)->groups().front();
             group->addAction(std::make_shared<ActionPreference>());
             group->addAction(std::make_shared<ActionPreference>());
             return store().moveMacroGroupAction(group, 0, 1, false);
         },
         false, true, false, false, false, true, false},
        {"macro step changed in place",
         [&] {
             const auto group = store().macros().at(macroKey)->groups().front();
             group->actions().front()->setWaitTimeType(3);
             return store().saveMacroOfGroup(group);
         },
         false, true, false, false, false, true, false},
        {"a profile's own settings",
         [&] {
             // A change of a profile's own settings touches neither the profile list, macros,
             // contexts nor any actions.
             work()->setAppSpecificActive(!work()->appSpecificActive());
             return store().commit(true, PreferencesChange::settingsOf(workKey));
         },
         false, false, false, false, false, false, false},
        {"macro renamed", [&] { return store().renameMacro(macroKey, "N", false); }, false, true,
         false, true, true, true, false},
        {"macro deleted", [&] { return store().deleteMacro(macroKey, false); }, false, true, false,
         true, true, true, false},
        {"profile added",
         [&] {
             auto added = std::make_shared<ProfilePreference>(1, 1);
             added->setName("Added");
             return store().addProfile(added, false);
         },
         true, false, false, true, true, false, false},
        {"profile renamed", [&] { return store().renameProfile(otherKey, "Renamed", false); }, true,
         false, false, true, true, false, false},
        {"context added",
         [&] { return store().addApplicationContextConfiguration("Tool", "tool.exe"); }, false,
         false, true, true, true, false, false},
        {"context deleted", [&] { return store().deleteApplicationContextConfiguration("Editor"); },
         false, false, true, true, true, false, false},
        {"change in place", [&] { return store().saveAndNotify(); }, true, true, true, true, true,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRecorder recorder;
        store().subscribe(&recorder);
        const EditResult result = c.edit();
        store().unsubscribe(&recorder);
        ASSERT_TRUE(result.isTaken());
        ASSERT_EQ(recorder.changes.size(), 1U);
        const PreferencesChange& change = recorder.changes.front();
        EXPECT_EQ(change.touchesProfileList(), c.profileList);
        EXPECT_EQ(change.touchesMacros(), c.macros);
        EXPECT_EQ(change.touchesContexts(), c.contexts);
        EXPECT_EQ(change.touchesActionsOf(workKey), c.workActions);
        EXPECT_EQ(change.touchesActionsOf(profileKey(kMax, "Added")), c.otherActions);
        EXPECT_EQ(change.touchesMacro(macroKey), c.macroM);
        EXPECT_EQ(change.touchesMacro("Macro##Another"), c.otherMacro);
    }
}

// From inside its notification, asks the store from another thread and waits
// for the answer. Were the store's data lock still held, the answer would
// never come; the wait is bounded so that such a fault fails instead of hangs.
class QueryingSubscriber : public PreferencesUpdateSubscriber {
public:
    // The store must outlive this subscriber.
    explicit QueryingSubscriber(PreferencesStore& store) : store_(store) {}

    void onPreferencesUpdated() override {
        // The promise is shared with the detached thread, so it stays alive even if the wait gives
        // up first.
        auto answer = std::make_shared<std::promise<size_t>>();
        std::thread([this, answer] { answer->set_value(store_.profiles().size()); }).detach();
        if (answer->get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
            ++answered;
        } else {
            ++blocked;
        }
    }

    int answered = 0;
    int blocked = 0;

private:
    PreferencesStore& store_;
};

// Every edit in the list notifies once, and each notification must get its answer from the other
// thread, so none of them may notify while holding the store's data lock.
TEST_F(StoreEditTest, SubscribersCanWaitForOtherThreadsThatQuery) {
    QueryingSubscriber querying(store());
    store().subscribe(&querying);
    const std::function<void()> notifying[] = {
        [&] { store().load(); },
        [&] { store().loadFiles({paths_.defaultFile}, true); },
        [&] { store().addMacro("X", false); },
        [&] { store().addMacroGroup(store().macroByName("X"), false); },
        [&] { store().addApplicationContextConfiguration("C", "c.exe"); },
        [&] { store().deleteApplicationContextConfiguration("C"); },
        [&] {
            const ActionPreference previous = work()->actions().begin()->second;
            ActionPreference edited = previous;
            edited.setKeyCode('C');
            store().setProfileAction(previous, edited, false);
        },
        [&] { store().renameProfile(workKey, "Renamed", false); },
        [&] { store().deleteMacro(store().macroKey("X"), false); },
        [&] { store().commit(true); },
    };
    for (const auto& fn : notifying) {
        fn();
    }
    store().unsubscribe(&querying);
    EXPECT_EQ(querying.blocked, 0);
    EXPECT_EQ(querying.answered, static_cast<int>(std::size(notifying)));
}

// The store's writer, held after a write as a slow disk holds it in one: it is the store's
// poster, which the writer calls on its own thread once a write is done. What it would post
// is left for the test to deliver (waitForSaves). The store must write nothing once the gate
// has gone.
class WriteGate {
public:
    // Replacing the poster means the completions the writer would post are not run here; the test
    // delivers them with waitForSaves. onWritten runs on the writer's thread after each write.
    explicit WriteGate(PreferencesStore& store) {
        store.setSavePoster([this](const std::function<void()>&) { onWritten(); });
    }
    // Must not hold a store that is gone: it only lets the writer go.
    ~WriteGate() { release(); }

    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Whether the writer has written count times, waiting for it within generous bounds.
    bool awaitWrites(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(1),
                                 [&] { return writers_.size() >= count; });
    }
    // The thread of each write so far.
    std::vector<std::thread::id> writers() const {
        std::lock_guard lock(mutex_);
        return writers_;
    }

private:
    // Records the writer's thread and notifies before waiting, so awaitWrites wakes even while the
    // writer stays held.
    void onWritten() {
        std::unique_lock lock(mutex_);
        writers_.push_back(std::this_thread::get_id());
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_; });
    }

    // Mutable so that the const writers() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    std::vector<std::thread::id> writers_;
};

// The window stays answering while the file is written: the edit returns with its save
// under way, which the writer's thread makes, and it is told on the editing thread.
TEST_F(StoreEditTest, AnEditReturnsWhileItsSaveIsWrittenOnAnotherThread) {
    // With the writer held after its first write, the file already holds First while the edit
    // still reports its save as pending. The write happened on another thread, and the result
    // reaches the edit only when waitForSaves delivers it.
    WriteGate gate(store());
    gate.hold();
    const EditResult added = store().addMacro("First", true);
    EXPECT_TRUE(added.isTaken());
    EXPECT_TRUE(added.isSavePending());
    ASSERT_TRUE(gate.awaitWrites(1));
    EXPECT_NE(gate.writers()[0], std::this_thread::get_id());
    EXPECT_THAT(read(paths_.defaultFile), HasSubstr("\"First\""));
    EXPECT_TRUE(added.isSavePending());

    std::optional<std::thread::id> toldOn;
    // The callback runs on the test's thread when the result is delivered, and it reports the save
    // as held.
    added.whenSaved([&](const SaveResult& saved) {
        EXPECT_TRUE(saved.held());
        toldOn = std::this_thread::get_id();
    });
    gate.release();
    store().waitForSaves();
    EXPECT_TRUE(added.isSaved());
    EXPECT_EQ(toldOn, std::this_thread::get_id());
}

// Edits made while a write is under way wait for none: one more write saves them all.
TEST_F(StoreEditTest, EditsMadeDuringAWriteAreSavedByOneMoreWrite) {
    // The three edits made while the first write is held are pending and not yet in the file.
    // After release, exactly one more write, two in all, saves them together, and every edit then
    // reports saved.
    WriteGate gate(store());
    gate.hold();
    const EditResult first = store().addMacro("First", true);
    ASSERT_TRUE(gate.awaitWrites(1));
    const std::vector<std::string> names{"Second", "Third", "Fourth"};
    std::vector<EditResult> meanwhile;
    for (const std::string& name : names) {
        meanwhile.push_back(store().addMacro(name, true));
        EXPECT_TRUE(meanwhile.back().isSavePending());
    }
    EXPECT_THAT(read(paths_.defaultFile), Not(HasSubstr("\"Second\"")));

    gate.release();
    store().waitForSaves();
    EXPECT_EQ(gate.writers().size(), 2U);
    const std::string saved = read(paths_.defaultFile);
    for (const std::string& name : names) {
        EXPECT_THAT(saved, HasSubstr("\"" + name + "\""));
    }
    EXPECT_TRUE(first.isSaved());
    for (const EditResult& edit : meanwhile) {
        EXPECT_TRUE(edit.isSaved());
    }
}

// A program that ends (its window closed, a SIGTERM) loses no edit: the store writes what it
// was given before it goes.
TEST_F(StoreEditTest, AStoreThatGoesWritesTheEditsQueuedFirst) {
    // The gate is released before the store is destroyed, so its destructor can finish the write
    // holding Last.
    WriteGate gate(store());
    gate.hold();
    store().addMacro("First", true);
    ASSERT_TRUE(gate.awaitWrites(1));
    store().addMacro("Last", true);
    gate.release();
    store_.reset();
    EXPECT_THAT(read(paths_.defaultFile), HasSubstr("\"Last\""));
}

// The writer keeps its own copy of the content, which each save brings up to date with what
// was touched since: whatever the edits, saved at once, later or together during a write,
// the file written is the store's own text of its content after the last of them.
TEST_F(StoreEditTest, TheFileWrittenIsTheStoresTextAfterEachEdit) {
    WriteGate gate(store());
    const std::string macroKey = store().macroKey("M");
    const auto bind = [&](uint32_t control, const std::string& configName, uint32_t type,
                          bool save) {
        // previous names an unbound control in the given context; editing it sets a type, a key
        // derived from that type and a macro name.
        ActionPreference previous(1, 1, control,
                                  store().applicationContextConfiguration(configName));
        previous.setProfile(workKey);
        ActionPreference edited = previous;
        edited.setActionType(type);
        edited.setKeyCode('C' + static_cast<int>(type));
        edited.setMacroToRunByName("M");
        return store().setProfileAction(previous, edited, save);
    };
    const auto macroM = [&] { return store().macros().at(macroKey); };
    const auto otherProfile = [](const std::string& name) {
        auto profile = std::make_shared<ProfilePreference>(1, 2);
        profile->setName(name);
        return profile;
    };
    struct Case {
        const char* name;
        std::function<void()> edits;
    };
    const Case cases[] = {
        {"a binding", [&] { bind(0, "", kKeypress, true); }},
        {"a binding not saved, then a macro added",
         [&] {
             // The binding saved with false is written by the macro's save.
             bind(1, "", kKeypress, false);
             store().addMacro("Second", true);
         }},
        {"a Run Macro binding, then its macro renamed",
         [&] {
             bind(2, "", kActionTypeRunMacro, true);
             store().renameMacro(macroKey, "Renamed", true);
         }},
        {"macro groups added and moved",
         [&] {
             store().addMacroGroup(macroM(), false);
             store().addMacroGroup(macroM(), true);
             store().moveMacroGroup(macroM(), 1, 0, true);
         }},
        {"steps added in place, moved, and their group deleted",
         [&] {
             const auto group = macroM()->groups().front();
             for (int i = 0; i < 2; ++i) {
                 auto step = std::make_shared<ActionPreference>();
                 step->setActionType(1);
                 step->setWaitTimeType(i);
                 step->setOwnerMacroGroup(group.get());
                 group->addAction(step);
             }
             // Steps added directly to a group are announced with a change of every macro, so the
             // writer's copy picks them up before the move and delete.
             store().saveAndNotify(PreferencesChange::macro(std::string()));
             store().moveMacroGroupAction(group, 0, 1, true);
             store().deleteMacroGroup(macroM(), macroM()->groups().back(), true);
         }},
        {"a step's wait time changed in place and saved with its macro",
         [&] {
             const auto group = macroM()->groups().front();
             group->actions().front()->setWaitTimeType(5);
             store().saveMacroOfGroup(group);
         }},
        {"the macro deleted, which a binding ran", [&] { store().deleteMacro(macroKey, true); }},
        {"profiles added, renamed and deleted",
         [&] {
             store().addProfile(otherProfile("Added"), true);
             store().addProfile(otherProfile("Gone"), false);
             store().renameProfile(profileKey(kLite, "Added"), "Renamed", true);
             store().deleteProfile(profileKey(kLite, "Gone"), true);
         }},
        {"a context added, bound and deleted",
         [&] {
             store().addApplicationContextConfiguration("Tool", "tool.exe");
             bind(3, "Tool", kKeypress, true);
             bind(4, "Editor", kKeypress, true);
             store().deleteApplicationContextConfiguration("Tool");
         }},
        {"a profile changed in place and committed",
         [&] {
             work()->setAppSpecificActive(!work()->appSpecificActive());
             store().commit(true);
         }},
        {"a profile's own settings changed in place and committed by name",
         [&] {
             work()->setAppSpecificActive(!work()->appSpecificActive());
             store().commit(true, PreferencesChange::settingsOf(workKey));
         }},
        {"a load, then a binding",
         [&] {
             store().reload(false);
             store().load();
             bind(5, "", kKeypress, true);
         }},
        {"a reset, then a macro added",
         [&] {
             store().reload(true);
             store().addMacro("After the reset", true);
         }},
        {"edits made during a write, saved together",
         [&] {
             gate.hold();
             store().addMacro("Held", true);
             // Waits for one more write than have happened so far, so the remaining edits are made
             // while that write is held.
             ASSERT_TRUE(gate.awaitWrites(gate.writers().size() + 1));
             store().renameMacro(store().macroKey("Held"), "Held and renamed", true);
             store().addProfile(otherProfile("Meanwhile"), true);
             store().deleteProfile(profileKey(kLite, "Renamed"), false);
             store().addMacro("Last", true);
             gate.release();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.edits();
        store().waitForSaves();
        EXPECT_EQ(read(paths_.defaultFile), store().defaultFileText() + "\n");
    }
}

// The store's files in a settings folder of their own, which a test blocks as a full disk, a
// missing folder, a file in the folder's place or a folder in the file's place would: root is
// not held back by permissions, but by these.
class SettingsFolderTest : public StoreEditTest {
public:
    // FullDisk uses a file size limit; the others rename paths, which permissions cannot bypass.
    enum class Blocker { FullDisk, FolderGone, FileInPlaceOfFolder, FolderInPlaceOfFile };

protected:
    // The files live in their own folder so that a blocker can rename or replace the whole folder.
    void placeFiles() override {
        settings_ = root_ / "settings";
        fs::create_directory(settings_);
        paths_.defaultFile = (settings_ / "pelvane_default.json").string();
        paths_.profileBindFile = (settings_ / "pelvane_profile_bind.json").string();
    }

    // Runs fn while saves into the settings folder fail; returns what the log printed.
    std::string whileBlocked(Blocker blocker, const std::function<void()>& edit) {
        // fn waits for saves, so each failure is reported before the blocker is undone.
        const auto fn = [&] {
            edit();
            store().waitForSaves();
        };
        const fs::path kept = root_ / "kept";
        std::string log;
        switch (blocker) {
            case Blocker::FullDisk: {
                const std::size_t size = read(paths_.defaultFile).size();
                // Half the current file's size leaves too little room for a rewrite. The limit
                // lives only inside this case's braces, so it lifts before the function returns.
                const FileSizeLimit full(size / 2);
                log = logOf(fn);
                break;
            }
            case Blocker::FolderGone:
            case Blocker::FileInPlaceOfFolder:
                fs::rename(settings_, kept);
                if (blocker == Blocker::FileInPlaceOfFolder) {
                    write(settings_.string(), "not a folder");
                }
                log = logOf(fn);
                fs::remove(settings_);
                fs::rename(kept, settings_);
                break;
            case Blocker::FolderInPlaceOfFile:
                // The default file is moved aside and a directory with contents takes its name.
                // remove_all clears it before the file returns.
                fs::rename(paths_.defaultFile, kept);
                fs::create_directories(fs::path(paths_.defaultFile) / "inside");
                log = logOf(fn);
                fs::remove_all(paths_.defaultFile);
                fs::rename(kept, paths_.defaultFile);
                break;
        }
        return log;
    }

    // What another process reads from the files.
    std::shared_ptr<ProfilePreference> savedWork() {
        // A separate store on the same paths reads only what is on disk. It returns null if Work
        // is not in the file.
        PreferencesStore reader(paths_);
        reader.load();
        const auto profiles = reader.profiles();
        const auto found = profiles.find(workKey);
        return found != profiles.end() ? found->second : nullptr;
    }

    std::vector<std::string> settingsEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(settings_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Button 1 of "Work" edited to type key.
    EditResult typeOnButtonOne(char key) {
        const ActionPreference previous = *work()->findAction("", 0);
        ActionPreference edited = previous;
        edited.setKeyCode(key);
        return store().setProfileAction(previous, edited, true);
    }

    fs::path settings_;
};

struct BlockedSave {
    const char* name;
    SettingsFolderTest::Blocker blocker;
    SaveResult::Cause cause;
};

void PrintTo(const BlockedSave& save, std::ostream* out) {
    *out << save.name;
}

class BlockedSaveTest : public SettingsFolderTest,
                        public ::testing::WithParamInterface<BlockedSave> {};

// An edit whose save fails is taken and held, says why it was not saved, tells the
// subscribers, and leaves the file whole; once the folder is free, the next save writes it
// with the edit of its own.
TEST_P(BlockedSaveTest, TheEditIsHeldToldAndSavedWithTheNext) {
    const std::string before = read(paths_.defaultFile);
    std::optional<EditResult> edit;
    const std::string log = whileBlocked(GetParam().blocker, [&] { edit = typeOnButtonOne('B'); });

    EXPECT_TRUE(edit->isTaken());
    EXPECT_TRUE(edit->saveFailed());
    ASSERT_TRUE(edit->save());
    EXPECT_EQ(edit->save()->file(), paths_.defaultFile);
    EXPECT_EQ(edit->save()->cause(), GetParam().cause);
    EXPECT_THAT(log, HasSubstr("Unable to create file: " + paths_.defaultFile + ": " +
                               edit->save()->reason()));
    EXPECT_EQ(subscriber.count, 1);
    ASSERT_EQ(subscriber.notSaved.size(), 1U);
    EXPECT_EQ(subscriber.notSaved[0].file(), paths_.defaultFile);
    EXPECT_EQ(subscriber.notSaved[0].error(), edit->save()->error());
    EXPECT_EQ(work()->findAction("", 0)->keyCode(), 'B');
    EXPECT_TRUE(read(paths_.defaultFile) == before);
    EXPECT_EQ(settingsEntries(), std::vector<std::string>{"pelvane_default.json"});

    EXPECT_TRUE(settled(store().addMacro("Next", true)).isSaved());
    EXPECT_EQ(savedWork()->findAction("", 0)->keyCode(), 'B');
    EXPECT_THAT(read(paths_.defaultFile), HasSubstr("\"Next\""));
    EXPECT_EQ(subscriber.notSaved.size(), 1U);
}

// Each instance is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Blockers, BlockedSaveTest,
    ::testing::Values(
        BlockedSave{"FullDisk", SettingsFolderTest::Blocker::FullDisk, SaveResult::Cause::NoRoom},
        BlockedSave{"FolderGone", SettingsFolderTest::Blocker::FolderGone,
                    SaveResult::Cause::FolderMissing},
        BlockedSave{"FileInPlaceOfFolder", SettingsFolderTest::Blocker::FileInPlaceOfFolder,
                    SaveResult::Cause::InTheWay},
        BlockedSave{"FolderInPlaceOfFile", SettingsFolderTest::Blocker::FolderInPlaceOfFile,
                    SaveResult::Cause::InTheWay}),
    [](const auto& info) { return std::string(info.param.name); });

// A write that fails is told once its result reaches the editing thread: the subscribers
// and the edit hear the file and the reason there, and the edit is held for the next save.
TEST_F(SettingsFolderTest, AFailedWriteIsToldOnTheEditingThread) {
    std::optional<EditResult> edit;
    bool pendingAtReturn = false;
    std::size_t toldAtReturn = 0;
    std::optional<SaveResult> told;
    std::optional<std::thread::id> toldOn;
    whileBlocked(Blocker::FolderGone, [&] {
        edit = typeOnButtonOne('B');
        pendingAtReturn = edit->isSavePending();
        toldAtReturn = subscriber.notSaved.size();
        edit->whenSaved([&](const SaveResult& saved) {
            told = saved;
            toldOn = std::this_thread::get_id();
        });
    });
    EXPECT_TRUE(pendingAtReturn);
    EXPECT_EQ(toldAtReturn, 0U);
    ASSERT_TRUE(told);
    EXPECT_EQ(toldOn, std::this_thread::get_id());
    EXPECT_EQ(told->file(), paths_.defaultFile);
    EXPECT_EQ(told->cause(), SaveResult::Cause::FolderMissing);
    EXPECT_EQ(told->reason(), std::strerror(ENOENT));
    ASSERT_EQ(subscriber.notSaved.size(), 1U);
    EXPECT_EQ(subscriber.notSaved[0].error(), ENOENT);
    EXPECT_TRUE(edit->saveFailed());

    EXPECT_TRUE(settled(store().addMacro("Next", true)).isSaved());
    EXPECT_EQ(savedWork()->findAction("", 0)->keyCode(), 'B');
}

// The agent's announcements make the window load again: that keeps what could not be saved,
// unless another program has written the file since, whose content then counts.
TEST_F(SettingsFolderTest, UnsavedEditsOutlastLoadsUntilTheFileChanges) {
    const std::string before = read(paths_.defaultFile);
    whileBlocked(Blocker::FolderGone, [&] { typeOnButtonOne('B'); });
    store().reload(false);
    store().load();
    EXPECT_EQ(work()->findAction("", 0)->keyCode(), 'B');
    EXPECT_EQ(read(paths_.defaultFile), before);

    write(paths_.defaultFile, documentJson({profileJson(kMax, "Theirs")}).dump());
    store().reload(false);
    store().load();
    EXPECT_EQ(store().profiles().count(workKey), 0U);
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "Theirs")), 1U);
}

// A binding that could not be saved is written with the next save, whatever it saves.
TEST_F(SettingsFolderTest, ABindingNotSavedIsWrittenByTheNextSave) {
    std::optional<EditResult> bound;
    whileBlocked(Blocker::FolderGone,
                 [&] { bound = store().setProfileBind("MXV2dev", workKey, true); });
    EXPECT_TRUE(bound->saveFailed());
    EXPECT_EQ(bound->save()->file(), paths_.profileBindFile);
    ASSERT_EQ(subscriber.notSaved.size(), 1U);
    EXPECT_EQ(subscriber.count, 0);
    EXPECT_FALSE(fs::exists(paths_.profileBindFile));

    EXPECT_TRUE(settled(store().addMacro("Next", true)).isSaved());
    EXPECT_THAT(read(paths_.profileBindFile), HasSubstr("\"MXV2dev\""));
}

// A reset to the factory settings that cannot be written is shown and held as any edit whose
// save failed.
TEST_F(SettingsFolderTest, AResetThatCannotBeWrittenIsHeldUntilASaveHolds) {
    const std::string before = read(paths_.defaultFile);
    std::optional<EditResult> reset;
    whileBlocked(Blocker::FolderGone, [&] { reset = store().reload(true); });
    EXPECT_TRUE(reset->saveFailed());
    EXPECT_EQ(reset->save()->file(), paths_.defaultFile);
    ASSERT_EQ(subscriber.notSaved.size(), 1U);
    EXPECT_EQ(store().profiles().count(workKey), 0U);
    EXPECT_EQ(read(paths_.defaultFile), before);

    store().reload(false);
    store().load();
    EXPECT_EQ(store().profiles().count(workKey), 0U);
    EXPECT_TRUE(settled(store().commit(true)).isSaved());
    EXPECT_EQ(savedWork(), nullptr);
    EXPECT_TRUE(read(paths_.defaultFile) == read(paths_.backupFile));
}

}  // namespace
