/*
 * Tests PreferencesDeltaTracker, which returns on each take a PreferencesDelta for the writer:
 * copies of the profiles and macros that changed since the previous take, null entries for removed
 * keys, a whole flag when every entry is given, and the contexts when they changed. Touches by key
 * or by a PreferencesChange name what changed in place, while insertions, replacements and
 * removals are seen through the EntryMaps themselves. Older deltas can absorb newer ones with
 * merge and are then applied to a writer's map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "shared/prefs/PreferencesDeltaTracker.h"

namespace {

// Type and model are both 1; only the name matters to these tests.
std::shared_ptr<ProfilePreference> profileNamed(const std::string& name) {
    auto profile = std::make_shared<ProfilePreference>(1, 1);
    profile->setName(name);
    return profile;
}

std::shared_ptr<MacroPreference> macroNamed(const std::string& name) {
    auto macro = std::make_shared<MacroPreference>();
    macro->setName(name);
    return macro;
}

// The keys a delta gives, "-" before those it removes, and "*" when it gives every entry.
template <typename Item>
std::set<std::string> keysOf(const PreferencesDeltaEntries<Item>& given) {
    std::set<std::string> keys;
    for (const auto& [key, item] : given.entries) {
        // A null item marks a key the delta removes.
        keys.insert(item ? key : "-" + key);
    }
    if (given.whole) {
        keys.insert("*");
    }
    return keys;
}

// Three profiles and three macros, all given to the writer once.
class DeltaTrackerTest : public ::testing::Test {
protected:
    // Taking once after filling the maps means the tracker has already given everything, so each
    // test's first take shows only the changes it makes itself.
    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) {
            profiles_.insertOrAssign(name, profileNamed(name));
            macros_.insertOrAssign(name, macroNamed(name));
        }
        take();
    }

    PreferencesDelta take() { return tracker_.take(comment_, profiles_, macros_, contexts_); }

    template <typename Item>
    static void erase(EntryMap<Item>& entries, const std::string& key) {
        // The key must be in the map, as find's result goes straight to erase.
        entries.erase(entries.find(key));
    }

    std::string comment_ = "comment";
    EntryMap<ProfilePreference> profiles_;
    EntryMap<MacroPreference> macros_;
    // One context, so a delta that carries the contexts holds exactly one.
    ApplicationContextMap contexts_{{"Editor", ApplicationContextConfiguration("Editor", "e")}};
    PreferencesDeltaTracker tracker_;
};

// A tracker that has never taken gives every entry with the whole flag, and always gives the
// contexts. Its entries are new objects with the same names, so the writer never shares an object
// with the store.
TEST_F(DeltaTrackerTest, TheFirstDeltaCopiesEverythingAndNothingIsShared) {
    PreferencesDeltaTracker fresh;
    const PreferencesDelta delta = fresh.take(comment_, profiles_, macros_, contexts_);
    ASSERT_EQ(keysOf(delta.profiles), (std::set<std::string>{"*", "A", "B", "C"}));
    ASSERT_EQ(keysOf(delta.macros), (std::set<std::string>{"*", "A", "B", "C"}));
    for (const auto& [key, copy] : delta.profiles.entries) {
        EXPECT_NE(copy, profiles_.entries().at(key));
        EXPECT_EQ(copy->name(), key);
    }
    for (const auto& [key, copy] : delta.macros.entries) {
        EXPECT_NE(copy, macros_.entries().at(key));
        EXPECT_EQ(copy->name(), key);
    }
    EXPECT_EQ(delta.comment, comment_);
    ASSERT_TRUE(delta.contexts);
    EXPECT_EQ(delta.contexts->size(), 1U);
}

// An entry changed in place is given again only when named; one put in place of another,
// added or removed is noted by the map that holds it.
TEST_F(DeltaTrackerTest, EachDeltaGivesWhatChangedSinceTheLast) {
    // The cases run in order on one fixture and one tracker, and each take clears what was noted.
    // State carries from one case to the next: D is added in one case and removed in a later one.
    // E, filed by the re-file case, is the key that tryEmplace later finds taken, which leaves the
    // delta empty.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::set<std::string> profiles;
        std::set<std::string> macros;
        bool contexts = false;
    };
    const Case cases[] = {
        {"nothing", [] {}, {}, {}},
        {"a profile touched", [&] { tracker_.touchProfile("B"); }, {"B"}, {}},
        {"a macro touched", [&] { tracker_.touchMacro("C"); }, {}, {"C"}},
        {"one profile's actions",
         [&] { tracker_.touch(PreferencesChange::actionsOf("A")); },
         {"A"},
         {}},
        {"one profile's settings",
         [&] { tracker_.touch(PreferencesChange::settingsOf("C")); },
         {"C"},
         {}},
        {"one macro", [&] { tracker_.touch(PreferencesChange::macro("B")); }, {}, {"B"}},
        {"every macro",
         [&] { tracker_.touch(PreferencesChange::macro("")); },
         {},
         {"*", "A", "B", "C"}},
        {"every profile's actions",
         [&] { tracker_.touch(PreferencesChange::profileList()); },
         {"*", "A", "B", "C"},
         {}},
        {"the contexts, by notice",
         [&] { tracker_.touch(PreferencesChange::contextList()); },
         {},
         {},
         true},
        {"the contexts, by the store", [&] { tracker_.touchContexts(); }, {}, {}, true},
        {"everything",
         [&] { tracker_.touch(PreferencesChange::everything()); },
         {"*", "A", "B", "C"},
         {"*", "A", "B", "C"},
         true},
        {"a profile put in place of another",
         [&] { profiles_.insertOrAssign("B", profileNamed("B2")); },
         {"B"},
         {}},
        {"a profile added and a macro removed",
         [&] {
             // Adding D and erasing macro A are seen by the maps without any touch.
             profiles_.insertOrAssign("D", profileNamed("D"));
             erase(macros_, "A");
         },
         {"D"},
         {"-A"}},
        {"a profile touched, then removed",
         [&] {
             // A touch followed by removal yields only the removal, "-D".
             tracker_.touchProfile("D");
             erase(profiles_, "D");
         },
         {"-D"},
         {}},
        {"a profile re-filed under a new key",
         [&] {
             // The same object under a new key gives both the removal of C and the entry E.
             const auto profile = profiles_.find("C")->second;
             erase(profiles_, "C");
             profiles_.insertOrAssign("E", profile);
         },
         {"-C", "E"},
         {}},
        {"a key taken that another entry has", [&] { profiles_.tryEmplace("E", nullptr); }, {}, {}},
        {"the macros cleared and read again",
         [&] {
             // Clearing the map makes the next delta whole; it then lists only F, not removals of
             // the old keys, since a whole delta replaces everything the writer holds.
             macros_.clear();
             macros_.insertOrAssign("F", macroNamed("F"));
         },
         {},
         {"*", "F"}},
    };
    // The delta taken after each change must match exactly: keys, removals, whole flag and whether
    // contexts came.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const PreferencesDelta delta = take();
        EXPECT_EQ(keysOf(delta.profiles), c.profiles);
        EXPECT_EQ(keysOf(delta.macros), c.macros);
        EXPECT_EQ(delta.contexts.has_value(), c.contexts);
    }
}

// Deltas made while the writer was busy reach it as one: the newest entry of a key wins, and
// what the writer then holds is what the store holds.
TEST_F(DeltaTrackerTest, ADeltaMergedIntoAnOlderOneKeepsTheNewestOfEachKey) {
    // The older delta holds a copy of A. A is then renamed in place to A2 and touched again, and B
    // is erased. After the merge, A's entry is the newer copy named A2, B is a removal, and the
    // comment is the newer one. Neither delta carries contexts, since the fixture's first take
    // already gave them.
    tracker_.touchProfile("A");
    PreferencesDelta older = take();
    profiles_.find("A")->second->setName("A2");
    tracker_.touchProfile("A");
    erase(profiles_, "B");
    comment_ = "newer";
    older.merge(take());
    ASSERT_EQ(keysOf(older.profiles), (std::set<std::string>{"A", "-B"}));
    EXPECT_EQ(older.profiles.entries.at("A")->name(), "A2");
    EXPECT_EQ(older.comment, "newer");
    EXPECT_FALSE(older.contexts);
}

TEST_F(DeltaTrackerTest,
       DeltasMergedAroundOneThatGivesEverythingLeaveTheWriterWithTheStoresEntries) {
    // The writer holds an A and a Z that the store never had, standing for a writer out of step
    // with the store.
    ProfileMap writers{{"A", profileNamed("A")}, {"Z", profileNamed("Z")}};
    tracker_.touchProfile("A");
    PreferencesDelta merged = take();
    // Clearing and refilling makes this second delta whole, so after the merge Z must go even
    // though no delta names it.
    profiles_.clear();
    for (const char* name : {"A", "B", "C"}) {
        profiles_.insertOrAssign(name, profileNamed(name));
    }
    merged.merge(take());
    erase(profiles_, "B");
    profiles_.insertOrAssign("D", profileNamed("D"));
    merged.merge(take());
    // The merged deltas give A (whole), then remove B and add D. The writer ends with A, C and D,
    // each non-null, so removals drop keys rather than leaving null entries.
    merged.profiles.applyTo(writers);
    std::set<std::string> held;
    for (const auto& [key, profile] : writers) {
        ASSERT_TRUE(profile) << key;
        held.insert(key);
    }
    EXPECT_EQ(held, (std::set<std::string>{"A", "C", "D"}));
}

}  // namespace
