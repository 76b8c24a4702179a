#include "shared/prefs/PreferencesDeltaTracker.h"

namespace {

std::shared_ptr<ProfilePreference> copyOf(const ProfilePreference& profile) {
    return std::make_shared<ProfilePreference>(profile);
}

std::shared_ptr<MacroPreference> copyOf(const MacroPreference& macro) {
    return macro.deepCopy();
}

// The same object, not an equal one: a weak pointer keeps its object's control block, so no
// other object can take it while the pointer lasts.
template <typename Item>
bool sameObject(const std::weak_ptr<Item>& given, const std::shared_ptr<Item>& item) {
    return !given.owner_before(item) && !item.owner_before(given);
}

}  // namespace

void PreferencesDeltaTracker::touchProfile(const std::string& profileKey) {
    profiles_.touch(profileKey);
}

void PreferencesDeltaTracker::touchMacro(const std::string& macroKey) {
    macros_.touch(macroKey);
}

void PreferencesDeltaTracker::touch(const PreferencesChange& change) {
    if (change.touchesEveryProfilesActions()) {
        profiles_.touchAll();
    } else if (!change.profileKey().empty()) {
        profiles_.touch(change.profileKey());
    }
    if (!change.touchesMacros()) {
        return;
    }
    if (change.macroKey().empty()) {
        macros_.touchAll();
    } else {
        macros_.touch(change.macroKey());
    }
}

PreferencesDelta PreferencesDeltaTracker::take(const std::string& comment,
                                               const ProfileMap& profiles, const MacroMap& macros,
                                               const ApplicationContextMap& contexts) {
    return {comment, contexts, profiles_.take(profiles), macros_.take(macros)};
}

template <typename Item>
bool PreferencesDeltaTracker::GivenEntries<Item>::isGiven(
    typename std::map<std::string, std::weak_ptr<Item>>::const_iterator given,
    const std::string& key, const std::shared_ptr<Item>& item) const {
    return given != given_.end() && given->first == key && sameObject(given->second, item) &&
           !allTouched_ && touched_.count(key) == 0;
}

// One walk through both maps, in key order.
template <typename Item>
typename PreferencesDeltaTracker::GivenEntries<Item>::Map
PreferencesDeltaTracker::GivenEntries<Item>::take(const Map& current) {
    Map changed;
    auto given = given_.begin();
    const auto dropUntil = [&](const std::string* key) {
        while (given != given_.end() && (key == nullptr || given->first < *key)) {
            changed.emplace_hint(changed.end(), given->first, nullptr);
            given = given_.erase(given);
        }
    };
    for (const auto& [key, item] : current) {
        dropUntil(&key);
        if (isGiven(given, key, item)) {
            ++given;
            continue;
        }
        changed.emplace_hint(changed.end(), key, copyOf(*item));
        if (given != given_.end() && given->first == key) {
            given->second = item;
            ++given;
        } else {
            given_.emplace_hint(given, key, item);
        }
    }
    dropUntil(nullptr);
    touched_.clear();
    allTouched_ = false;
    return changed;
}
