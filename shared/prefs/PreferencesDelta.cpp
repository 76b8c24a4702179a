#include "shared/prefs/PreferencesDelta.h"

#include <utility>

namespace {

template <typename Map>
void mergeEntries(Map& older, Map& newer) {
    for (auto& [key, item] : newer) {
        older.insert_or_assign(key, std::move(item));
    }
}

}  // namespace

void PreferencesDelta::merge(PreferencesDelta newer) {
    comment = std::move(newer.comment);
    contexts = std::move(newer.contexts);
    mergeEntries(profiles, newer.profiles);
    mergeEntries(macros, newer.macros);
}
