#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "shared/prefs/PreferencesDeltaTracker.h"

namespace {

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

// Three profiles and three macros, all given to the writer once.
class DeltaTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) {
            profiles_[name] = profileNamed(name);
            macros_[name] = macroNamed(name);
        }
        tracker_.take(comment_, profiles_, macros_, contexts_);
    }

    PreferencesDelta take() { return tracker_.take(comment_, profiles_, macros_, contexts_); }

    // The keys a delta gives, "-" before those it removes.
    template <typename Map>
    static std::set<std::string> keysOf(const Map& entries) {
        std::set<std::string> keys;
        for (const auto& [key, item] : entries) {
            keys.insert(item ? key : "-" + key);
        }
        return keys;
    }

    std::string comment_ = "comment";
    ProfileMap profiles_;
    MacroMap macros_;
    ApplicationContextMap contexts_{{"Editor", ApplicationContextConfiguration("Editor", "e")}};
    PreferencesDeltaTracker tracker_;
};

TEST_F(DeltaTrackerTest, TheFirstDeltaCopiesEverythingAndNothingIsShared) {
    PreferencesDeltaTracker fresh;
    const PreferencesDelta delta = fresh.take(comment_, profiles_, macros_, contexts_);
    ASSERT_EQ(keysOf(delta.profiles), (std::set<std::string>{"A", "B", "C"}));
    ASSERT_EQ(keysOf(delta.macros), (std::set<std::string>{"A", "B", "C"}));
    for (const auto& [key, copy] : delta.profiles) {
        EXPECT_NE(copy, profiles_.at(key));
        EXPECT_EQ(copy->name(), key);
    }
    for (const auto& [key, copy] : delta.macros) {
        EXPECT_NE(copy, macros_.at(key));
        EXPECT_EQ(copy->name(), key);
    }
    EXPECT_EQ(delta.comment, comment_);
    EXPECT_EQ(delta.contexts.size(), 1U);
}

// An entry changed in place is given again only when named; one put in place of another,
// added or removed is found by itself.
TEST_F(DeltaTrackerTest, EachDeltaGivesWhatChangedSinceTheLast) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::set<std::string> profiles;
        std::set<std::string> macros;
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
        {"every macro", [&] { tracker_.touch(PreferencesChange::macro("")); }, {}, {"A", "B", "C"}},
        {"every profile's actions",
         [&] { tracker_.touch(PreferencesChange::profileList()); },
         {"A", "B", "C"},
         {}},
        {"the contexts", [&] { tracker_.touch(PreferencesChange::contextList()); }, {}, {}},
        {"everything",
         [&] { tracker_.touch(PreferencesChange::everything()); },
         {"A", "B", "C"},
         {"A", "B", "C"}},
        {"a profile put in place of another",
         [&] { profiles_["B"] = profileNamed("B2"); },
         {"B"},
         {}},
        {"a profile added and a macro removed",
         [&] {
             profiles_["D"] = profileNamed("D");
             macros_.erase("A");
         },
         {"D"},
         {"-A"}},
        {"the first and last removed, one added between",
         [&] {
             profiles_.erase("A");
             profiles_.erase("D");
             profiles_["BB"] = profileNamed("BB");
         },
         {"-A", "BB", "-D"},
         {}},
        {"a profile re-filed under a new key",
         [&] { profiles_["E"] = profiles_.extract("C").mapped(); },
         {"-C", "E"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const PreferencesDelta delta = take();
        EXPECT_EQ(keysOf(delta.profiles), c.profiles);
        EXPECT_EQ(keysOf(delta.macros), c.macros);
        EXPECT_EQ(delta.contexts.size(), 1U);
    }
}

// Deltas made while the writer was busy reach it as one: the newest entry of a key wins.
TEST_F(DeltaTrackerTest, ADeltaMergedIntoAnOlderOneKeepsTheNewestOfEachKey) {
    tracker_.touchProfile("A");
    PreferencesDelta older = take();
    profiles_.at("A")->setName("A2");
    tracker_.touchProfile("A");
    profiles_.erase("B");
    comment_ = "newer";
    older.merge(take());
    ASSERT_EQ(keysOf(older.profiles), (std::set<std::string>{"A", "-B"}));
    EXPECT_EQ(older.profiles.at("A")->name(), "A2");
    EXPECT_EQ(older.comment, "newer");
}

}  // namespace
