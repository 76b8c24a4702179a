/*
 * Builds edit results through three factories over one private constructor, each holding either a
 * refusal or an optional shared PendingSave. The queries read that save's result, which is empty
 * while the save runs, so isSaved and saveFailed both report false until it has finished.
 */
#include "shared/prefs/EditResult.h"

#include <utility>

EditResult::EditResult(Refusal refusal, std::shared_ptr<PendingSave> save)
    : refusal_(refusal), save_(std::move(save)) {}

EditResult EditResult::refused(Refusal why) {
    return EditResult(why, nullptr);
}

EditResult EditResult::taken(std::optional<SaveResult> save) {
    return EditResult(Refusal::None,
                      save ? std::make_shared<PendingSave>(std::move(*save)) : nullptr);
}

EditResult EditResult::saving(std::shared_ptr<PendingSave> save) {
    return EditResult(Refusal::None, std::move(save));
}

bool EditResult::isSaved() const {
    const std::optional<SaveResult> saved = save();
    return saved && saved->held();
}

bool EditResult::saveFailed() const {
    const std::optional<SaveResult> saved = save();
    return saved && !saved->held();
}

std::optional<SaveResult> EditResult::save() const {
    return save_ ? save_->result() : std::nullopt;
}

void EditResult::whenSaved(PendingSave::Done done) const {
    if (save_) {
        save_->whenFinished(std::move(done));
    }
}
