/*
 * Tests PreferencesStore by writing JSON text to the fixture's paths_, driving the store through
 * load, reload, fromJson, loadFiles and the save calls, and then checking its maps, its toJson
 * output, its captured log and the files left on disk. The builders set every member away from its
 * default and use non-ASCII text, so a round trip that drops, reorders or re-escapes anything
 * fails an equality check. Many tests take a second store from freshStore to read back what the
 * first one wrote. logOf captures what a call logs, so the tests can match messages and their
 * order.
 */
#include "shared/prefs/PreferencesStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shared/prefs/JsonText.h"
#include "shared/prefs/NameTables.h"
#include "shared/prefs/Paths.h"
#include "tests/shared/prefs/StoreTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// The two model names used throughout. Later tests refer to kMax as model 1 and kLite as model 2,
// which is how the loop in the shipped-backup test picks the profile key.
const std::string kMax = "whirlenmax";
const std::string kLite = "whirlenlite";
// The profile names hold non-ASCII text, so keys built from them also check that keys carry any
// UTF-8. Actions repeat these keys in their Profile and SwitchToProfile members, and a round trip
// must keep those cross references.
const std::string kWorkKey = profileKey(kMax, "Arbeit – Größe");
const std::string kLightKey = profileKey(kLite, "Léger ✓");

// Every member of every kind of preference set to something other than its
// default, with non-ASCII text wherever the user can type.
nlohmann::json fullDocument() {
    // The kMax profile has five actions covering typed text, a macro run, a profile switch, a
    // keypress with every modifier, and a command tied to a context. The whole-store test compares
    // toJson against this document, so the list must be in the order the store writes.
    nlohmann::json work =
        profileJson(kMax, "Arbeit – Größe",
                    // In identity-key order, as the store writes them.
                    {actionJson({{"ActionType", "typetext"},
                                 {"TextToWrite", "héllo ✓ 日本語"},
                                 {"MouseButton", "DeviceButton_3"},
                                 {"Profile", kWorkKey}}),
                     actionJson({{"ActionType", "run_macro"},
                                 {"MacroToRun", "Makro Ü"},
                                 {"MouseButton", "DeviceDialLeft"},
                                 {"Toggle", true},
                                 {"StartDelay", 0},
                                 {"Repeat", 60},
                                 {"DelayRepeat", 1000},
                                 {"Profile", kWorkKey}}),
                     actionJson({{"ActionType", "switch_to_profile"},
                                 {"SwitchToProfile", kLightKey},
                                 {"MouseButton", "DeviceJogWheelTransition_-1to-0"},
                                 {"Profile", kWorkKey}}),
                     actionJson({{"ActionType", "keypress"},
                                 {"KeyCode", "KEY_A"},
                                 {"UseCtrl", true},
                                 {"UseAlt", true},
                                 {"UseShift", true},
                                 {"UseSpecial", true},
                                 {"MouseButton", "DeviceButton_1"},
                                 {"AppWindowName", "Fenster ☃"},
                                 {"Comment", "Notiz – ü"},
                                 {"Profile", kWorkKey}}),
                     actionJson({{"ActionType", "command"},
                                 {"Command", "C:\\Programme\\Öffner.exe"},
                                 {"CommandArgs", "--datei \"ä b\""},
                                 {"MouseButton", "DeviceButton_15"},
                                 {"AppContextConfig", "Éditeur"},
                                 {"Profile", kWorkKey}})});
    work["Comment"] = "Profil für Größe";
    // Settings holds its own Comment and a false AppSpecificActive. Equality at the end of the
    // round trip shows that both nested members are read and written.
    work["Settings"] = {{"Comment", "Einstellung ✓"}, {"AppSpecificActive", false}};
    nlohmann::json light = profileJson(kLite, "Léger ✓",
                                       {actionJson({{"ActionType", "volume_up"},
                                                    {"MouseButton", "DeviceJogWheelZone7"},
                                                    {"Profile", kLightKey}})});
    // The same step appears in both macro groups below, so one action description may be shared by
    // several groups.
    nlohmann::json step = actionJson({{"ActionType", "keypress"},
                                      {"KeyCode", "KEY_NUMPAD3"},
                                      {"StartDelay", 0},
                                      {"DelayRepeat", 500}});
    // This is the macro that the work profile's run_macro action names through MacroToRun, so
    // loading must resolve that reference.
    nlohmann::json macro = {{"DeviceType", "all"},
                            {"DeviceModel", "all"},
                            {"Comment", "Makro-Notiz"},
                            {"Name", "Makro Ü"},
                            {"MacroGroups",
                             {{{"DeviceType", "all"},
                               {"DeviceModel", "all"},
                               {"Comment", ""},
                               {"MacroGroupID", 7},
                               {"Actions", {step, actionJson({{"ActionType", "mute"}})}}},
                              {{"DeviceType", "all"},
                               {"DeviceModel", "all"},
                               {"Comment", "zwei"},
                               {"MacroGroupID", 4000000000U},
                               {"Actions", {step}}}}}};
    // The two "default" profiles are listed because a load adds them, as the reload test's count
    // of three shows. Without them, and in this order, toJson could not equal the document.
    // Éditeur is the context that the command action names.
    nlohmann::json document = documentJson(
        {light, profileJson(kLite, "default"), work, profileJson(kMax, "default")}, {macro},
        {{{"ConfigName", "Browser"}, {"ProgramContextPath", "browser.exe"}},
         {{"ConfigName", "Éditeur"},
          {"ProgramContextPath", "C:\\Programme\\Éditeur\\editor.exe"}}});
    // A top-level Comment with non-ASCII text, checked by the same whole-document equality as the
    // rest.
    document["Comment"] = "Sauvegarde ✓ – 日本";
    return document;
}

// Loads a full document and a bind file, saves both, and checks that the default file matches the
// document both as parsed JSON and as text. A fresh store then reads the same data back from disk
// alone.
TEST_F(StoreTest, WholeStoreSurvivesSaveAndLoad) {
    const nlohmann::json document = fullDocument();
    write(paths_.defaultFile, document.dump());
    // The bind file maps two device IDs to the work and light profiles, so saveProfileBind must
    // write both bindings for the second store to find them.
    write(paths_.profileBindFile, R"({"ProfileBind":[{"DeviceID":"MXV2usb1","ProfileID":")" +
                                      kWorkKey + R"("},{"DeviceID":"LYTEusb2","ProfileID":")" +
                                      kLightKey + R"("}]})");
    store().load();
    // held() reports whether the save reached the file. ASSERT stops the test here, because every
    // later check reads the written files.
    ASSERT_TRUE(store().save().held());
    ASSERT_TRUE(store().saveProfileBind().held());

    const std::string saved = read(paths_.defaultFile);
    // Parsed equality checks the content. The next check pins the exact text: two-space
    // indentation plus one trailing newline.
    EXPECT_EQ(nlohmann::json::parse(saved), document);
    // The file is written element by element, yet reads as the library writes it.
    EXPECT_EQ(saved, dumpJsonText(document, 2) + "\n");
    EXPECT_THAT(saved, HasSubstr("héllo ✓ 日本語"));  // UTF-8 bytes, not escapes
    EXPECT_EQ(saved.back(), '\n');

    // A fresh store has none of the first store's memory, so everything it reports comes from the
    // saved files.
    PreferencesStore& second = freshStore();
    second.load();
    EXPECT_EQ(second.toJson(), document);
    // The version is major times 100 plus minor, so MajorVersion 1 and MinorVersion 1 give 101, as
    // VersionRules checks case by case.
    EXPECT_EQ(second.configVersion(), 101);
    // boundProfile's result is dereferenced directly, so a missing binding would fail the test
    // rather than return a wrong key.
    EXPECT_EQ(second.boundProfile("MXV2usb1")->key(), kWorkKey);
    EXPECT_EQ(second.boundProfile("LYTEusb2")->key(), kLightKey);
    const std::string bind = read(paths_.profileBindFile);
    // The bind file must be the compact form: its own parse dumped with no indentation and without
    // ASCII escaping, followed by a newline.
    EXPECT_EQ(bind, nlohmann::json::parse(bind).dump(-1, ' ', false) + "\n");  // compact
}

// The document's text with its members in the given order, some of them perhaps twice.
std::string textInOrder(const nlohmann::json& document, const std::vector<std::string>& order) {
    // The text is built by hand because a nlohmann::json object keeps its members sorted by name,
    // which cannot express a chosen order or a repeated member. document.at throws if a listed
    // member is absent.
    std::string text = "{";
    for (const std::string& member : order) {
        // A comma goes in only once text holds more than the opening brace. The member name is
        // dumped as a JSON string so that it is quoted and escaped.
        text += (text.size() > 1 ? "," : "") + nlohmann::json(member).dump() + ":" +
                document.at(member).dump();
    }
    return text + "}";
}

TEST_F(StoreTest, FileReadsAsItsDocumentInAnyOrderOfItsMembers) {
    const nlohmann::json document = fullDocument();
    // Each order must read back as the same document. The cases cover profiles whose actions name
    // macros and contexts that appear later in the text, and members that repeat.
    const std::vector<std::string> orders[] = {
        {"AppContextConfigurations", "Comment", "Macros", "MajorVersion", "MinorVersion",
         "ProfilesPreferences"},
        // Profiles whose actions name macros and contexts that come after them.
        {"ProfilesPreferences", "Macros", "MajorVersion", "MinorVersion", "Comment",
         "AppContextConfigurations"},
        {"Macros", "ProfilesPreferences", "AppContextConfigurations", "MajorVersion",
         "MinorVersion", "Comment"},
        // The macros before the contexts, and the profiles after both.
        {"Macros", "AppContextConfigurations", "ProfilesPreferences", "MajorVersion",
         "MinorVersion", "Comment"},
        // The JSON library keeps the last of a repeated member.
        {"ProfilesPreferences", "MajorVersion", "Macros", "MinorVersion", "Comment",
         "AppContextConfigurations", "ProfilesPreferences", "Macros"},
    };
    for (const auto& order : orders) {
        const std::string text = textInOrder(document, order);
        // Only the first 40 characters go into the trace, which is enough to tell the orders apart
        // in a failure message.
        SCOPED_TRACE(text.substr(0, 40));
        write(paths_.defaultFile, text);
        PreferencesStore& fromFile = freshStore();
        fromFile.load();
        EXPECT_EQ(fromFile.toJson(), document);
        // All five actions of the work profile must attach, whether the macro and context they
        // name came before or after the profile in the text.
        EXPECT_EQ(fromFile.profiles().at(kWorkKey)->actions().size(), 5U);
    }
    nlohmann::json repeated = document;
    // "Early" holds a profile list with only an "Early" profile of kMax. It is placed last so that
    // renaming it makes it the second ProfilesPreferences.
    repeated["Early"] = documentJson({profileJson(kMax, "Early")})["ProfilesPreferences"];
    std::string text =
        textInOrder(repeated, {"ProfilesPreferences", "MajorVersion", "Macros", "MinorVersion",
                               "Comment", "AppContextConfigurations", "Early"});
    // 7 is the length of "\"Early\"" including its quotes, so exactly the member name is replaced.
    // The text then holds two ProfilesPreferences, and the later one has no work profile.
    text.replace(text.find("\"Early\""), 7, "\"ProfilesPreferences\"");
    write(paths_.defaultFile, text);
    PreferencesStore& lastWins = freshStore();
    lastWins.load();
    // The last repeated member wins: the work profile from the first list is gone and only Early
    // is present.
    EXPECT_EQ(lastWins.profiles().count(kWorkKey), 0U);
    EXPECT_EQ(lastWins.profiles().count(profileKey(kMax, "Early")), 1U);
}

// One row of the version table. versions is spliced into a document, accepted is the expected
// result of fromJson, and log is a substring the log must contain. An empty log string matches any
// log.
struct VersionCase {
    const char* name;
    const char* versions;
    bool accepted;
    const char* log;
};

TEST_F(StoreTest, VersionRules) {
    // The accepted rows show that a newer major or a zero minor is still read. The refused rows
    // cover a zero major, a negative minor, a fraction, a string, a missing member and a value
    // beyond 32 bits, and each names the expected message.
    const VersionCase cases[] = {
        {"current", R"("MajorVersion":1,"MinorVersion":1)", true, ""},
        {"newer", R"("MajorVersion":2,"MinorVersion":3)", true, ""},
        {"zero minor", R"("MajorVersion":1,"MinorVersion":0)", true, ""},
        {"major zero", R"("MajorVersion":0,"MinorVersion":1)", false, "Unsupported"},
        {"minor negative", R"("MajorVersion":1,"MinorVersion":-1)", false, "Unsupported"},
        {"fraction", R"("MajorVersion":1,"MinorVersion":1.5)", false, "Error finding MinorVersion"},
        {"string", R"("MajorVersion":"1","MinorVersion":1)", false, "Error finding MajorVersion"},
        {"missing", R"("MinorVersion":1)", false, "Error finding MajorVersion"},
        {"beyond 32 bits", R"("MajorVersion":4294967297,"MinorVersion":1)", false,
         "Error finding MajorVersion"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesStore& s = freshStore();
        // The same single whirlen profile "P" follows every version pair, so the only difference
        // between the rows is the version members.
        const nlohmann::json document = nlohmann::json::parse(
            std::string("{") + c.versions +
            R"(,"Comment":"c","ProfilesPreferences":[{"DeviceType":"whirlen","DeviceModel":"whirlenmax","Name":"P"}]})");
        bool accepted = false;
        const std::string log = logOf([&] { accepted = s.fromJson(document); });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_THAT(log, HasSubstr(c.log));
        // An accepted fromJson leaves exactly the document's one profile. Unlike load, it adds no
        // "default" profiles here.
        EXPECT_EQ(s.profiles().size(), c.accepted ? 1U : 0U);
        // The conditional operator evaluates only the chosen branch, so get<int> is never called
        // on the string or missing members of refused rows. For example, "newer" gives 2*100+3 =
        // 203, and every refused row leaves -101.
        EXPECT_EQ(s.configVersion(), c.accepted ? document["MajorVersion"].get<int>() * 100 +
                                                      document["MinorVersion"].get<int>()
                                                : -101);
        // Whatever was read, the store writes the version it knows.
        EXPECT_EQ(s.toJson()["MajorVersion"], 1);
        EXPECT_EQ(s.toJson()["MinorVersion"], 1);
    }
}

// Feeds fromJson repeated names of each kind. Profiles and macros keep the first of a name,
// contexts keep the last, and a bad top-level Comment is logged but does not refuse the document.
TEST_F(StoreTest, DuplicateRules) {
    const nlohmann::json macroA = {{"Name", "M"}, {"Comment", "first"}};
    const nlohmann::json macroB = {{"Name", "M"}, {"Comment", "second"}};
    nlohmann::json first = profileJson(kMax, "P");
    first["Comment"] = "first";
    nlohmann::json second = profileJson(kMax, "P");
    second["Comment"] = "second";
    nlohmann::json document =
        documentJson({first, second}, {macroA, macroB},
                     {{{"ConfigName", "C"}, {"ProgramContextPath", "first.exe"}},
                      {{"ConfigName", "C"}, {"ProgramContextPath", "second.exe"}}});
    // A number where text is expected is logged as "Error finding Comment", yet fromJson still
    // returns true.
    document["Comment"] = 5;

    const std::string log = logOf([&] { EXPECT_TRUE(store().fromJson(document)); });
    EXPECT_THAT(log, HasSubstr("Error finding Comment"));
    EXPECT_EQ(store().profiles().at(profileKey(kMax, "P"))->comment(), "first");
    // The key is the one the store gives a macro named M. Its comment shows that macroA, which
    // came first, was kept.
    EXPECT_EQ(store().macros().at("Macro##all#all#M")->comment(), "first");
    EXPECT_EQ(store().applicationContextConfiguration("C").programContextPath(), "second.exe");

    // A later document adds only what is new: the store's own entries stay,
    // except contexts, where the last one of a name wins.
    second["Name"] = "Q";
    nlohmann::json later = documentJson(
        {first, second}, {macroB}, {{{"ConfigName", "C"}, {"ProgramContextPath", "third.exe"}}});
    // Changing the first profile's comment tests that an existing key is not overwritten: the
    // store keeps "first" below.
    later["ProfilesPreferences"][0]["Comment"] = "changed";
    EXPECT_TRUE(store().fromJson(later));
    EXPECT_EQ(store().profiles().at(profileKey(kMax, "P"))->comment(), "first");
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "Q")), 1U);
    EXPECT_EQ(store().macros().at("Macro##all#all#M")->comment(), "first");
    EXPECT_EQ(store().applicationContextConfiguration("C").programContextPath(), "third.exe");
}

// The text is raw JSON because a repeated "Name" member cannot be built with nlohmann objects.
// Loading it keeps the entries that are valid, logs the ones it drops, and sets the original text
// aside on the next save.
TEST_F(StoreTest, BadInputLoadsWhatIsValidAndLogsTheRest) {
    // ProfilesPreferences holds four non-objects at indexes 0 to 3, a "mouse" profile at 4, a
    // profile without a name at 5, and "Good" at 6. Good has a repeated name, a wrong Settings, an
    // unknown member and an action with out-of-range or mistyped values.
    const std::string text = R"({
        "MajorVersion": 1, "MinorVersion": 1, "Unknown": {"x": [1, 2]},
        "Macros": {"not": "an array"},
        "AppContextConfigurations": [7, {"ProgramContextPath": "nameless.exe"},
                                     {"ConfigName": "Ok", "ProgramContextPath": "ok.exe"}],
        "ProfilesPreferences": [
            5, "text", null, [],
            {"DeviceType": "mouse", "DeviceModel": "whirlenmax", "Name": "Mouse"},
            {"DeviceType": "whirlen", "DeviceModel": "whirlenmax"},
            {"DeviceType": "whirlen", "DeviceModel": "whirlenmax", "Name": "Good",
             "Name": "Good",
             "Settings": "wrong", "Extra": true,
             "Actions": [1, {"MouseButton": "DeviceButton_2", "ActionType": "click",
                             "Repeat": 1e300, "DelayRepeat": 99999999999999999999,
                             "StartDelay": "x", "UseCtrl": "yes", "KeyCode": 65}]}
        ]})";
    write(paths_.defaultFile, text);
    const std::string log = logOf([&] { store().load(); });

    EXPECT_THAT(log, HasSubstr("Ignored Macros: not an array"));
    EXPECT_THAT(log, HasSubstr("Invalid parsed device type"));
    EXPECT_THAT(log, HasSubstr("Ignored invalid entry 0 of AppContextConfigurations"));
    // Entry 5 is the profile without a Name. The "mouse" entry at index 4 is reported by the
    // device-type message checked just above.
    EXPECT_THAT(log, HasSubstr("Ignored invalid entry 5 of ProfilesPreferences"));
    const ProfileMap profiles = store().profiles();
    ASSERT_EQ(profiles.count(profileKey(kMax, "Good")), 1U);
    const ActionMap& actions = profiles.at(profileKey(kMax, "Good"))->actions();
    ASSERT_EQ(actions.size(), 1U);
    const ActionPreference& click = actions.begin()->second;
    // DeviceButton_2 is control 1, one past DeviceButton_1, which the crowded test notes is
    // control 0.
    EXPECT_EQ(click.control(), 1U);
    // A Repeat of 1e300, a DelayRepeat beyond 64 bits and a string StartDelay all leave the timing
    // at its default value.
    EXPECT_EQ(click.timing(), ActionTiming{});
    // A string where a boolean belongs leaves UseCtrl false. A numeric KeyCode is likewise not
    // allowed to refuse the action.
    EXPECT_FALSE(click.useCtrl());
    // Three profiles: Good plus the two "default" profiles that load adds.
    EXPECT_EQ(profiles.size(), 3U);  // and the two "default" profiles
    // Only "Ok" survives. The number 7 and the context without a ConfigName are dropped, and the
    // log above checks the message for entry 0.
    EXPECT_THAT(store().applicationContextConfigurations(),
                UnorderedElementsAre(::testing::Key("Ok")));

    // What the store could not take is not lost with the next save.
    ASSERT_TRUE(store().save().held());
    // The .damaged copy is the exact original text, so the unknown member and the dropped entries
    // are still on disk after the save rewrites the file.
    EXPECT_EQ(read(paths_.defaultFile + ".damaged"), text);
}

TEST_F(StoreTest, ProfileWithoutDeviceTypeTakesTheTypeOfItsModel) {
    nlohmann::json untyped =
        profileJson(kLite, "Untyped",
                    {actionJson({{"ActionType", "mute"}, {"MouseButton", "DeviceButton_2"}})});
    // Without DeviceType the profile has to take its type from the model. The next profile lacks a
    // model as well and has nothing to take it from.
    untyped.erase("DeviceType");
    nlohmann::json nowhere = profileJson(kLite, "Nowhere");
    nowhere.erase("DeviceType");
    nowhere.erase("DeviceModel");
    write(paths_.defaultFile, documentJson({untyped, nowhere}).dump());
    store().load();
    ASSERT_TRUE(store().save().held());

    // Written with the type "all", it would be refused by every later load.
    PreferencesStore& later = freshStore();
    later.load();
    const auto profile = later.profiles().at(profileKey(kLite, "Untyped"));
    // Type 1 is the type the loaded profile takes from its model. The action key below spells that
    // type out as "whirlen".
    EXPECT_EQ(profile->deviceType(), 1U);
    ASSERT_EQ(profile->actions().size(), 1U);
    // The action key holds the type and model taken from the profile, followed by the button, so
    // it must not contain "all".
    EXPECT_EQ(profile->actions().begin()->first, "Action##whirlen#whirlenlite###DeviceButton_2");
    // Three profiles: Untyped plus the two defaults. Nowhere, with no model, was not loaded.
    EXPECT_EQ(later.profiles().size(), 3U);  // "Nowhere", of no model, is not taken
}

TEST_F(StoreTest, InvalidUtf8IsReplacedAndTheOriginalKept) {
    nlohmann::json document = documentJson({profileJson(kMax, "NAME")});
    std::string text = document.dump();
    // A cut multi-byte sequence followed by a stray byte replaces the profile name inside
    // otherwise valid JSON text.
    text.replace(text.find("NAME"), 4, "N\xC3\x28\xFF");  // a cut sequence and a stray byte
    write(paths_.defaultFile, text);

    const std::string log = logOf([&] { store().load(); });
    EXPECT_THAT(log, HasSubstr("Invalid UTF-8 replaced in " + paths_.defaultFile));
    // Each bad sequence becomes one three-byte replacement character, and the '(' byte between
    // them is kept. The profile is then found under the repaired name.
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "N\xEF\xBF\xBD(\xEF\xBF\xBD")), 1U);

    ASSERT_TRUE(store().save().held());
    // The original bytes go aside unchanged, and the rewritten file parses as a JSON object.
    EXPECT_EQ(read(paths_.defaultFile + ".damaged"), text);
    EXPECT_TRUE(readJson(paths_.defaultFile).is_object());
}

TEST_F(StoreTest, EmptyStoreWritesEmptyLists) {
    // defaultFileText is the two-space dump with no trailing newline, unlike the saved file in the
    // round-trip test.
    EXPECT_EQ(store().defaultFileText(), dumpJsonText(store().toJson(), 2));
    // With no load, even the "default" profiles are absent, so the profile list is empty.
    EXPECT_EQ(store().toJson(), documentJson(nlohmann::json::array()));
}

TEST_F(StoreTest, InvalidUtf8InMemoryIsWrittenReplaced) {
    store().load();
    // The profile is built in memory with an invalid byte in its name, so no file read repairs it
    // before the save.
    auto profile = std::make_shared<ProfilePreference>(1, 1);
    profile->setName("bad \xE9 byte");
    // The false argument is passed as given. isTaken must hold for the profile to reach the save.
    ASSERT_TRUE(store().addProfile(profile, false).isTaken());
    EXPECT_TRUE(store().save().held());
    // The lone byte is written as the replacement character rather than copied raw.
    EXPECT_THAT(read(paths_.defaultFile), HasSubstr("bad \xEF\xBF\xBD byte"));
}

TEST_F(StoreTest, DeepNestingIsRefusedAsParseError) {
    // 100000 opening brackets nest far deeper than a document needs. The load must report a parse
    // error instead of failing inside the parser.
    write(paths_.defaultFile, std::string(100000, '['));
    const std::string log = logOf([&] { store().load(); });
    EXPECT_THAT(log, HasSubstr("Error parse file: " + paths_.defaultFile));
    // A refused file still leaves the two "default" profiles that load provides.
    EXPECT_EQ(store().profiles().size(), 2U);
}

TEST_F(StoreTest, MissingDefaultFileIsRestoredFromBackup) {
    // The subscriber counts notifications between subscribe and unsubscribe, so only this load is
    // counted.
    CountingSubscriber subscriber;
    store().subscribe(&subscriber);
    store().load();
    store().unsubscribe(&subscriber);

    // The backup is copied over byte for byte, and subscribers are told once.
    EXPECT_EQ(read(paths_.defaultFile), read(paths_.backupFile));
    EXPECT_EQ(subscriber.count, 1);
    EXPECT_EQ(store().configVersion(), 101);
    const auto max = store().defaultProfileForModel(1);
    const auto lite = store().defaultProfileForModel(2);
    ASSERT_TRUE(max && lite);
    // The default profiles come from the backup with its 60 and 50 actions, not as the empty
    // profiles that the test below gets when both files are missing.
    EXPECT_EQ(max->actions().size(), 60U);
    EXPECT_EQ(lite->actions().size(), 50U);
}

TEST_F(StoreTest, BothFilesMissingLeaveTheTwoDefaultProfiles) {
    // With no default file in the fixture and the backup removed, the load has nothing to read.
    fs::remove(paths_.backupFile);
    const std::string log = logOf([&] { store().load(); });

    EXPECT_THAT(log, HasSubstr("Error loading file: " + paths_.defaultFile));
    EXPECT_THAT(log, HasSubstr("Pref backup file not found"));
    // No empty default file is created when neither file exists.
    EXPECT_FALSE(fs::exists(paths_.defaultFile));
    const ProfileMap profiles = store().profiles();
    ASSERT_EQ(profiles.size(), 2U);
    // Each model gets a "default" profile of type 1 with no actions.
    for (const uint32_t model : {1U, 2U}) {
        const auto profile = store().defaultProfileForModel(model);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->name(), "default");
        EXPECT_EQ(profile->deviceType(), 1U);
        EXPECT_TRUE(profile->actions().empty());
    }
}

TEST_F(StoreTest, ShippedBackupHoldsEveryDefaultActionOfBothModels) {
    PreferencesStore& s = store();
    // The backup is read through loadProfilesFromFile and holds exactly two profiles, one
    // "default" for each model.
    const ProfileMap factory = s.loadProfilesFromFile(paths_.backupFile);
    ASSERT_EQ(factory.size(), 2U);
    for (const uint32_t model : {1U, 2U}) {
        const auto profile = factory.at(profileKey(model == 1 ? kMax : kLite, "default"));
        EXPECT_TRUE(profile->isDefault());
        // The model's control list sets the expected action count. Each control must have a
        // disabled action that belongs to the default profile.
        const auto controls = modelControlList(static_cast<int32_t>(model));
        ASSERT_EQ(profile->actions().size(), controls.size());
        for (const int32_t control : controls) {
            // The empty first argument is passed as given, with the control as the second.
            const auto action = profile->findAction("", static_cast<uint32_t>(control));
            ASSERT_TRUE(action) << control;
            EXPECT_EQ(action->actionType(), kActionTypeDisabled);
            EXPECT_EQ(action->profile(), profile->key());
        }
    }
}

TEST_F(StoreTest, DamagedFilesAreKeptAsideBeforeTheFirstSave) {
    // The text breaks off inside a member name, so the file cannot be parsed.
    const std::string damaged = R"({"MajorVersion": 1, "MinorVersion": 1, "Profiles)";
    write(paths_.defaultFile, damaged);
    write(paths_.profileBindFile, "{\"ProfileBind\": [");
    const std::string log = logOf([&] { store().load(); });
    EXPECT_THAT(log, HasSubstr("Error parse file: " + paths_.defaultFile));
    EXPECT_THAT(log, HasSubstr("Error parse profile bind file: " + paths_.profileBindFile));
    // A damaged file is left as it is: it is neither replaced from the backup, as a missing file
    // is, nor rewritten by load.
    EXPECT_EQ(read(paths_.defaultFile), damaged);  // neither healed from the backup nor touched

    const std::string saveLog = logOf([&] {
        EXPECT_TRUE(store().save().held());
        // Binding a device makes the store write the bind file, which sets the damaged bind file
        // aside as the first save set the default file aside.
        EXPECT_TRUE(
            settled(store().setProfileBind("MXV2x", profileKey(kMax, "default"), true)).isSaved());
    });
    // The log names the .damaged path that the file was moved to.
    EXPECT_THAT(saveLog, HasSubstr("as " + paths_.defaultFile + ".damaged"));
    EXPECT_EQ(read(paths_.defaultFile + ".damaged"), damaged);
    EXPECT_EQ(read(paths_.profileBindFile + ".damaged"), "{\"ProfileBind\": [");
    EXPECT_TRUE(readJson(paths_.defaultFile).is_object());
    EXPECT_TRUE(readJson(paths_.profileBindFile).is_object());

    // Only the first save moves the file; a second damage keeps both copies.
    EXPECT_TRUE(store().save().held());
    EXPECT_EQ(read(paths_.defaultFile + ".damaged"), damaged);
    // Major version 0 is refused, so the next save sets this file aside too. The name is
    // .damaged.1, which keeps the first copy.
    write(paths_.defaultFile, "{\"MajorVersion\": 0, \"MinorVersion\": 0}");
    store().load();
    EXPECT_TRUE(store().save().held());
    EXPECT_EQ(read(paths_.defaultFile + ".damaged.1"),
              "{\"MajorVersion\": 0, \"MinorVersion\": 0}");
    EXPECT_EQ(read(paths_.defaultFile + ".damaged"), damaged);
}

// A whole copy from elsewhere (the cloud's) goes in as a save does: a damaged file is set
// aside first. The store then holds the copy.
TEST_F(StoreTest, InstalledCopyKeepsTheDamagedFileAsideAndIsLoaded) {
    // The major version is a string, so the load refuses the file and it counts as damaged.
    const std::string damaged = R"({"MajorVersion": "one", "MinorVersion": 0})";
    write(paths_.defaultFile, damaged);
    store().load();
    const std::string copy = documentJson({profileJson(kMax, "Copy")}).dump();

    // installDefaultFile reports through held() like a save. The text it writes is the given copy
    // exactly, and the store then holds the copy's profile.
    EXPECT_TRUE(store().installDefaultFile(copy).held());
    EXPECT_EQ(read(paths_.defaultFile + ".damaged"), damaged);
    EXPECT_EQ(read(paths_.defaultFile), copy);
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "Copy")), 1U);
}

TEST_F(StoreTest, ReloadReplacesOnlyWithAnAcceptedDocument) {
    write(paths_.defaultFile, documentJson({profileJson(kMax, "Old")}).dump());
    store().load();
    const std::string oldKey = profileKey(kMax, "Old");

    // A damaged file: the store keeps what it had, and so does the next save.
    write(paths_.defaultFile, "{\"MajorVersion\": 1, ");
    // Each reload(false) is paired with a load here, and the file is read at the load. A damaged
    // file leaves the store's Old profile in place.
    store().reload(false);
    store().load();
    EXPECT_EQ(store().profiles().count(oldKey), 1U);
    EXPECT_TRUE(store().save().held());
    // A separate store on the same paths reads the saved file directly, showing that the save
    // wrote Old rather than the damaged text.
    PreferencesStore reader(paths_);
    EXPECT_EQ(reader.loadProfilesFromFile(paths_.defaultFile).count(oldKey), 1U);

    // One damaged only after its lists, which a reader may have taken before it.
    std::string cut = documentJson({profileJson(kMax, "New")}).dump();
    // The member inserted before the final brace has no value, so the whole lists come first but
    // the document never ends validly. The store must not take New.
    write(paths_.defaultFile, cut.insert(cut.size() - 1, R"(, "Late": )"));
    store().reload(false);
    store().load();
    EXPECT_EQ(store().profiles().count(oldKey), 1U);
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "New")), 0U);

    // A refused one too.
    write(paths_.defaultFile,
          R"({"MajorVersion": 0, "MinorVersion": 1, "ProfilesPreferences": []})");
    store().reload(false);
    store().load();
    EXPECT_EQ(store().profiles().count(oldKey), 1U);

    // An accepted one replaces the content, "default" profiles added again.
    write(paths_.defaultFile, documentJson({profileJson(kMax, "New")}).dump());
    store().reload(false);
    store().load();
    EXPECT_EQ(store().profiles().count(oldKey), 0U);
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "New")), 1U);
    // Three profiles: New plus the two "default" profiles added again.
    EXPECT_EQ(store().profiles().size(), 3U);
}

// Each file holds a whole, valid "New" profile before its flaw or its rare form: what the
// JSON library refuses leaves the store as it was, what it parses is taken.
TEST_F(StoreTest, ReloadTakesExactlyTheFilesThatTheJsonLibraryParses) {
    // before is put in front of the document and after replaces its closing brace. taken says
    // whether the JSON library accepts the result.
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        bool taken;
    };
    const std::string document = documentJson({profileJson(kMax, "New")}).dump();
    // open is the document without its final brace, so each case supplies its own ending.
    const std::string open = document.substr(0, document.size() - 1);
    // The refused rows are all parse errors. The taken rows show that a byte order mark, an
    // underflow to zero, an integer too large for 64 bits (read as a floating value) and escaped
    // surrogate pairs are all accepted.
    const Case cases[] = {
        {"a trailing comma", "", R"(,"x": 1,})", false},
        {"a leading zero", "", R"(,"x": 01})", false},
        {"a control character in a string", "", ",\"x\": \"a\tb\"}", false},
        {"a lone surrogate", "", R"(,"x": "\ud83d"})", false},
        {"a bad escape", "", R"(,"x": "\q"})", false},
        {"a number out of range", "", R"(,"x": 1e400})", false},
        {"a second document", "", "}{}", false},
        {"a comment", "", "} // note", false},
        {"no end", "", "", false},
        {"a byte order mark", "\xEF\xBB\xBF", "}", true},
        {"a number that rounds to zero", "", R"(,"x": 1e-400})", true},
        {"an integer past 64 bits", "", R"(,"x": 123456789012345678901234567890})", true},
        {"escapes and surrogate pairs", "", R"(,"x": "\u00e9\ud83d\ude00\/\""})", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Every case starts from a loaded Old profile, so each case's result does not depend on
        // the one before it.
        write(paths_.defaultFile, documentJson({profileJson(kMax, "Old")}).dump());
        store().reload(false);
        store().load();
        write(paths_.defaultFile, test.before + open + test.after);
        const std::string log = logOf([&] {
            store().reload(false);
            store().load();
        });
        EXPECT_EQ(store().profiles().count(profileKey(kMax, "New")), test.taken ? 1U : 0U);
        EXPECT_EQ(store().profiles().count(profileKey(kMax, "Old")), test.taken ? 0U : 1U);
        // Only a refused file logs the parse error, and the message names the default file.
        EXPECT_EQ(log.find("Error parse file: " + paths_.defaultFile) != std::string::npos,
                  !test.taken)
            << log;
    }
}

// Forty of each list, every tenth entry repeating the name of the one before it and every
// tenth profile of a device type that no profile has: more entries than a load reads at once.
nlohmann::json crowdedDocument() {
    // For i with i % 10 == 9, n is the number of the entry before it, so entry 19 reuses the names
    // M18, P18 and C18. own stays unique and marks which entry won, through comments and paths.
    constexpr int kEntries = 40;
    nlohmann::json profiles = nlohmann::json::array();
    nlohmann::json macros = nlohmann::json::array();
    nlohmann::json contexts = nlohmann::json::array();
    for (int i = 0; i < kEntries; ++i) {
        const std::string n = std::to_string(i % 10 == 9 ? i - 1 : i);
        const std::string own = std::to_string(i);
        contexts.push_back({{"ConfigName", "C" + n}, {"ProgramContextPath", "c" + own + ".exe"}});
        // Steps that run the macro named before this one and the one named after it.
        const auto runs = [](int macro) {
            return actionJson(
                {{"ActionType", "run_macro"}, {"MacroToRun", "M" + std::to_string(macro)}});
        };
        macros.push_back(
            {{"Name", "M" + n},
             {"Comment", "entry " + own},
             {"MacroGroups", {{{"MacroGroupID", 1}, {"Actions", {runs(i - 1), runs(i + 1)}}}}}});
        // The profile's run_macro action names M+own, not M+n, and its command names context
        // C+own. This matters only for kept entries, whose n and own are equal.
        const std::string key = profileKey(kMax, "P" + n);
        nlohmann::json profile = profileJson(kMax, "P" + n,
                                             {actionJson({{"ActionType", "run_macro"},
                                                          {"MacroToRun", "M" + own},
                                                          {"MouseButton", "DeviceButton_1"},
                                                          {"Profile", key}}),
                                              actionJson({{"ActionType", "command"},
                                                          {"Command", "c"},
                                                          {"MouseButton", "DeviceButton_2"},
                                                          {"AppContextConfig", "C" + own},
                                                          {"Profile", key}})});
        profile["Comment"] = "entry " + own;
        // A "mouse" profile is refused, so P3, P13, P23 and P33 are never taken.
        if (i % 10 == 3) {
            profile["DeviceType"] = "mouse";
        }
        profiles.push_back(std::move(profile));
    }
    return documentJson(std::move(profiles), std::move(macros), std::move(contexts));
}

// The lines of the log that tell of entries left out, without their time and process.
std::vector<std::string> entryMessages(const std::string& log) {
    std::vector<std::string> messages;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The kept part starts one character before the first ": ". In the expected lines that
        // character is the level letter, as in "W: ".
        const std::size_t level = line.find(": ");
        if (level != std::string::npos && (line.find("Ignored") != std::string::npos ||
                                           line.find("Invalid parsed") != std::string::npos)) {
            messages.push_back(line.substr(level - 1));
        }
    }
    return messages;
}

TEST_F(StoreTest, ALoadTakesTheEntriesAndLogsWhatItLeavesOutInTheFilesOrder) {
    std::vector<std::string> expected;
    // dump writes members sorted by name, so the file lists contexts, then macros, then profiles,
    // and the messages come in that order. For contexts the earlier entry of a name is the one
    // ignored.
    for (int i = 9; i < 40; i += 10) {
        expected.push_back("W: Ignored an earlier entry of the name of entry " + std::to_string(i) +
                           " of AppContextConfigurations");
    }
    for (int i = 9; i < 40; i += 10) {
        expected.push_back("W: Ignored duplicate entry " + std::to_string(i) + " of Macros");
    }
    // For profiles the refused types and the duplicates interleave by index. Entry 3 logs an error
    // and a warning, and entry 9 logs a duplicate warning.
    for (int i = 0; i < 40; ++i) {
        if (i % 10 == 3) {
            expected.push_back("E: Invalid parsed device type");
            expected.push_back("W: Ignored invalid entry " + std::to_string(i) +
                               " of ProfilesPreferences");
        } else if (i % 10 == 9) {
            expected.push_back("W: Ignored duplicate entry " + std::to_string(i) +
                               " of ProfilesPreferences");
        }
    }
    const nlohmann::json document = crowdedDocument();
    // The file and the in-memory document must produce the same messages in the same order and the
    // same store.
    const std::pair<const char*, std::function<void(PreferencesStore&)>> ways[] = {
        {"from the file",
         [&](PreferencesStore& store) {
             write(paths_.defaultFile, document.dump(2));
             store.load();
         }},
        {"from the document", [&](PreferencesStore& store) { store.fromJson(document); }},
    };
    for (const auto& [way, load] : ways) {
        SCOPED_TRACE(way);
        PreferencesStore& loaded = freshStore();
        const std::string log = logOf([&] { load(loaded); });
        EXPECT_EQ(entryMessages(log), expected);
        const ProfileMap profiles = loaded.profiles();
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(i);
            const std::string n = std::to_string(i);
            const auto profile = profiles.find(profileKey(kMax, "P" + n));
            // P9, P19 and so on never occur, because those entries carry the name of the entry
            // before them. P3 and the like were refused for their device type.
            ASSERT_EQ(profile != profiles.end(), i % 10 != 3 && i % 10 != 9);
            if (profile == profiles.end()) {
                continue;
            }
            // The first of a name wins among profiles and macros, the last among contexts.
            EXPECT_EQ(profile->second->comment(), "entry " + n);
            const auto macro = loaded.macros().at("Macro##all#all#M" + n);
            EXPECT_EQ(macro->comment(), "entry " + n);
            // A macro's step finds the macros taken before it, not those after it.
            const ActionList steps = macro->groups().at(0)->actions();
            ASSERT_EQ(steps.size(), 2U);
            // Steps resolve only macros already taken. For i = 1, M0 exists, so step 0 runs it.
            // For i = 10, M9 was never a name, so step 0 is disabled. Step 1 names a later macro
            // and is always disabled.
            const bool before = i > 0 && (i - 1) % 10 != 9;
            EXPECT_EQ(steps[0]->actionType(), before ? kActionTypeRunMacro : kActionTypeDisabled);
            EXPECT_EQ(steps[0]->macroKey(),
                      before ? "Macro##all#all#M" + std::to_string(i - 1) : "");
            EXPECT_EQ(steps[1]->actionType(), kActionTypeDisabled);
            // The last context of a name wins, so C8 has the path c9.exe from entry 9, and every
            // other kept entry has its own path.
            const std::string path = "c" + std::to_string(i % 10 == 8 ? i + 1 : i) + ".exe";
            EXPECT_EQ(loaded.applicationContextConfiguration("C" + n).programContextPath(), path);
            // Each profile's actions found the macro and the context they name.
            const ActionMap& actions = profile->second->actions();
            ASSERT_EQ(actions.size(), 2U);
            for (const auto& [key, action] : actions) {
                // DeviceButton_1 is control 0.
                if (action.control() == 0) {
                    EXPECT_EQ(action.actionType(), kActionTypeRunMacro);
                    EXPECT_EQ(action.macroKey(), "Macro##all#all#M" + n);
                } else {
                    // The command action's context path is resolved to the path of the context
                    // that won its name.
                    EXPECT_EQ(action.appContextPath(), path);
                }
            }
        }
    }
}

// One element in the middle of a list damaged: the file is refused whole.
TEST_F(StoreTest, AReloadRefusesAFileWithOneDamagedElementAmongGoodOnes) {
    // Each damage below changes one element of the crowded document, written with two-space
    // indents so the search strings, which include the space after each colon, match.
    const std::string good = crowdedDocument().dump(2);
    // The damages are a doubled comma, a bad escape, a stray closing bracket, and two strings
    // placed next to each other.
    const std::pair<const char*, const char*> damages[] = {
        {"\"Name\": \"P20\"", "\"Name\": \"P20\",,"},
        {"\"Name\": \"M20\"", "\"Name\": \"M20\\q\""},
        {"\"ConfigName\": \"C20\"", "\"ConfigName\": \"C20\"]"},
        {"\"Comment\": \"entry 21\"", "\"Comment\": \"entry 21\" \"x\""},
    };
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        write(paths_.defaultFile, documentJson({profileJson(kMax, "Old")}).dump());
        store().reload(false);
        store().load();
        std::string damaged = good;
        // The search text must exist in the dump. Otherwise the replace below would change nothing
        // and the case would test an undamaged file.
        ASSERT_NE(damaged.find(from), std::string::npos);
        damaged.replace(damaged.find(from), std::strlen(from), to);
        write(paths_.defaultFile, damaged);
        const std::string log = logOf([&] {
            store().reload(false);
            store().load();
        });
        EXPECT_THAT(log, HasSubstr("Error parse file: " + paths_.defaultFile));
        // No entry messages appear because the file is refused as a whole before any entry is
        // looked at.
        EXPECT_EQ(entryMessages(log), std::vector<std::string>());
        EXPECT_EQ(store().profiles().count(profileKey(kMax, "Old")), 1U);
        EXPECT_EQ(store().profiles().count(profileKey(kMax, "P0")), 0U);
        // Neither the Old document nor the refused crowded one added macros or contexts, so both
        // stay empty.
        EXPECT_TRUE(store().macros().empty());
        EXPECT_TRUE(store().applicationContextConfigurations().empty());
    }
}

TEST_F(StoreTest, ReloadWithRestoreResetsToTheBackup) {
    write(paths_.defaultFile, documentJson({profileJson(kMax, "Mine")}).dump());
    store().load();
    // reload(true) overwrites the user's file with the backup and drops the Mine profile.
    store().reload(true);
    EXPECT_EQ(read(paths_.defaultFile), read(paths_.backupFile));
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "Mine")), 0U);
    EXPECT_EQ(store().defaultProfileForModel(1)->actions().size(), 60U);
}

TEST_F(StoreTest, ReloadWithRestoreWithoutBackupKeepsTheUsersFile) {
    const std::string mine = documentJson({profileJson(kMax, "Mine")}).dump();
    write(paths_.defaultFile, mine);
    fs::remove(paths_.backupFile);
    store().load();
    // Without a backup, a reload with restore leaves both the file and the store's Mine profile as
    // they were.
    store().reload(true);
    EXPECT_EQ(read(paths_.defaultFile), mine);
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "Mine")), 1U);
}

TEST_F(StoreTest, FailedWritesReportFalseAndLeaveTheOldFiles) {
    store().load();
    const std::string before = read(paths_.defaultFile);
    // Both files grow past the limit below, the captured log stays under it.
    for (int i = 0; i < 100; ++i) {
        store().setProfileBind("MXV2device" + std::to_string(i), profileKey(kMax, "default"),
                               false);
    }
    ASSERT_TRUE(
        settled(store().setProfileBind("MXV2a", profileKey(kMax, "default"), true)).isSaved());
    const std::string bindBefore = read(paths_.profileBindFile);
    {
        // Inside this block writes are expected to fail with EFBIG, as the log check shows, and
        // the files already on disk must stay unchanged.
        const FileSizeLimit full(4096);
        const std::string log = logOf([&] {
            const SaveResult saved = store().save();
            // The failed save reports which file failed and the NoRoom cause. The bind save and
            // commit report saveFailed through settled.
            EXPECT_FALSE(saved.held());
            EXPECT_EQ(saved.file(), paths_.defaultFile);
            EXPECT_EQ(saved.cause(), SaveResult::Cause::NoRoom);
            EXPECT_TRUE(settled(store().setProfileBind("MXV2b", profileKey(kMax, "default"), true))
                            .saveFailed());
            EXPECT_TRUE(settled(store().commit(true)).saveFailed());
        });
        EXPECT_THAT(log, HasSubstr("Error saving to file action changes"));
        EXPECT_THAT(log, HasSubstr("Unable to create file: " + paths_.defaultFile + ": " +
                                   std::strerror(EFBIG)));
        EXPECT_THAT(log, HasSubstr("Unable to create file: " + paths_.profileBindFile));
    }
    EXPECT_EQ(read(paths_.defaultFile), before);
    EXPECT_EQ(read(paths_.profileBindFile), bindBefore);

    fs::remove(paths_.defaultFile);
    // The permission case is skipped when running as root, because root ignores the directory's
    // permission bits.
    if (geteuid() != 0) {
        fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(store().save().held());
        fs::permissions(root_, fs::perms::owner_all);
        // A failed save into a read-only folder leaves no file behind, not even a partial one.
        EXPECT_FALSE(fs::exists(paths_.defaultFile));
    }
    // A path inside a folder that does not exist gives the FolderMissing cause, and an empty path
    // is not held.
    EXPECT_EQ(store().writeJsonFile(file("missing-folder/pelvane_default.json")).cause(),
              SaveResult::Cause::FolderMissing);
    EXPECT_FALSE(store().writeJsonFile("").held());
}

TEST_F(StoreTest, BindFileRules) {
    store().load();
    // MXV2kept is bound in memory only, with no save, before the bind file is replaced.
    store().setProfileBind("MXV2kept", profileKey(kMax, "default"), false);
    // The replaced file has one valid binding, one to a missing profile, one with an empty ID, one
    // with a numeric ID and one with no ProfileID. Only the first may be taken.
    write(paths_.profileBindFile, R"({"ProfileBind": [
        {"DeviceID": "MXV2a", "ProfileID": ")" +
                                      profileKey(kMax, "default") + R"("},
        {"DeviceID": "MXV2gone", "ProfileID": "Profile##whirlen#whirlenmax#Gone"},
        {"DeviceID": "", "ProfileID": ")" +
                                      profileKey(kMax, "default") + R"("},
        {"DeviceID": 5, "ProfileID": ")" +
                                      profileKey(kMax, "default") + R"("},
        {"DeviceID": "LYTEb"}]})");
    store().load();
    EXPECT_TRUE(store().boundProfile("MXV2a"));
    EXPECT_FALSE(store().boundProfile("MXV2gone"));
    EXPECT_FALSE(store().boundProfile(""));
    EXPECT_TRUE(store().boundProfile("MXV2kept"));  // loading never unbinds
    // Two bindings remain: MXV2a from the file and MXV2kept from memory.
    EXPECT_EQ(store().profileBindToJson()["ProfileBind"].size(), 2U);
}

// Whether the store holds both files as they stand, after each step: what it
// writes itself it holds, what another program writes it does not, until it reads it.
TEST_F(StoreTest, HoldsTheFilesUntilAnotherWritesThem) {
    write(paths_.defaultFile, documentJson({profileJson("whirlenmax", "Work", {})}).dump());
    // other shares the paths, so its writes change the files under the first store.
    PreferencesStore other(paths_);
    const std::string work = "Profile##whirlen#whirlenmax#Work";
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"never loaded", [] {}},
        {"loaded", [&] { store().load(); }},
        {"default file written by another",
         [&] {
             other.saveAndNotify();
             other.waitForSaves();
         }},
        {"loaded again", [&] { store().load(); }},
        {"bind file written by another", [&] { other.setProfileBind("MXV2dev", work, true); }},
        {"loaded once more", [&] { store().load(); }},
        {"saved an edit", [&] { settled(store().renameProfile(work, "Play", true)); }},
        {"bound a device and saved", [&] { store().setProfileBind("MXV2dev", work, true); }},
        {"a reload asked for", [&] { store().reload(false); }},
        {"the reload's load", [&] { store().load(); }},
    };
    // After each step, true means the store holds the files as they are. Writes by other make it
    // false until the next load, the store's own saves keep it true, and a reload asked for makes
    // it false until the load that follows.
    const bool expected[] = {false, true, false, true, false, true, true, true, false, true};
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].second();
        EXPECT_EQ(store().holdsFilesAsTheyStand(), expected[i]) << steps[i].first;
    }
}

TEST_F(StoreTest, LoadFilesMergesTheFirstAcceptedFile) {
    const std::string broken = file("a.json");
    const std::string refused = file("b.json");
    const std::string first = file("c.json");
    const std::string second = file("d.json");
    // The first file cannot be parsed and the second has no MajorVersion, so the third is the
    // first file accepted.
    write(broken, "{");
    write(refused, R"({"MinorVersion": 1})");
    write(first, documentJson({profileJson(kMax, "First")}).dump());
    write(second, documentJson({profileJson(kMax, "Second")}).dump());
    CountingSubscriber subscriber;
    store().subscribe(&subscriber);

    // Only First, the first accepted file, is merged; Second is not. With false no subscriber is
    // called, and the loadDirectory call with true raises the count to one.
    EXPECT_TRUE(store().loadFiles({broken, refused, first, second}, false));
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "First")), 1U);
    EXPECT_EQ(store().profiles().count(profileKey(kMax, "Second")), 0U);
    EXPECT_EQ(subscriber.count, 0);

    fs::create_directory(file("sync"));
    // A folder named like a JSON file is not read as one. x.JSON is read despite its capital
    // letters, while y.txt is not read.
    fs::create_directory(file("sync/folder.json"));
    write(file("sync/x.JSON"), documentJson({profileJson(kLite, "Synced")}).dump());
    write(file("sync/y.txt"), documentJson({profileJson(kLite, "Text")}).dump());
    EXPECT_TRUE(store().loadDirectory(file("sync"), true));
    EXPECT_EQ(store().profiles().count(profileKey(kLite, "Synced")), 1U);
    EXPECT_EQ(store().profiles().count(profileKey(kLite, "Text")), 0U);
    EXPECT_EQ(subscriber.count, 1);
    store().unsubscribe(&subscriber);

    // An empty list returns false and logs the message. So do an empty folder path and a path that
    // names a file rather than a folder.
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(store().loadFiles({}, true)); }),
                HasSubstr("Unable to load JSON from an empty path!"));
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(store().loadDirectory("", true)); }),
                HasSubstr("Invalid pref path"));
    EXPECT_FALSE(store().loadDirectory(first, true));
}

TEST_F(StoreTest, ProcessStoreUsesTheSettingsAndProgramFolders) {
    ScopedEnvironment environment;
    // XDG_DATA_HOME points at the test root, so initializeGlobals and the process store resolve
    // their paths under it, and ScopedEnvironment gives the variable back when it goes out of
    // scope.
    environment.set("XDG_DATA_HOME", root_.string());
    initializeGlobals();
    const PreferencesStorePaths paths = PreferencesStore::instance().paths();
    EXPECT_EQ(paths.defaultFile, defaultPreferencesFilePath());
    EXPECT_EQ(paths.profileBindFile, profileBindFilePath());
    // The backup path is the executable's directory joined directly with the file name.
    EXPECT_EQ(paths.backupFile, executableDirectory() + "pelvane_default_backup.json");
    // The build puts the shipped backup beside the programs that read it.
    EXPECT_EQ(read(paths.backupFile), read(WHIRLEN_BACKUP_PREFERENCES_FILE));
}

TEST_F(StoreTest, NewestStoreIsTheModelsLookup) {
    PreferencesStore& outer = store();
    // The macro is added to the outer store, so the lookup that current() returns after inner is
    // gone can be checked against it.
    outer.addMacro("Outer", false);
    {
        PreferencesStore inner(paths_);
        // While inner exists it is the current lookup. When it is destroyed, current() goes back
        // to outer.
        EXPECT_EQ(&PreferencesLookup::current(), &inner);
    }
    EXPECT_EQ(&PreferencesLookup::current(), &outer);
    // The outer store's lookup resolves the macro named Outer to its key.
    EXPECT_EQ(PreferencesLookup::current().macroKey("Outer"), "Macro##all#all#Outer");
}

}  // namespace
