/*
 * Folds a newer delta into one not yet applied; the contexts are replaced only when the newer
 * delta carries them.
 */
#include "shared/prefs/PreferencesDelta.h"

#include <utility>

void PreferencesDelta::merge(PreferencesDelta newer) {
    comment = std::move(newer.comment);
    if (newer.contexts) {
        contexts = std::move(newer.contexts);
    }
    profiles.merge(std::move(newer.profiles));
    macros.merge(std::move(newer.macros));
}
