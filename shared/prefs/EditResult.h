#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "shared/prefs/PendingSave.h"
#include "shared/prefs/SaveResult.h"

// What became of an edit of the preferences store: taken or refused, and why; and for an
// edit that was taken and saved, the save, which may still be under way when the edit
// returns, and whether it held.
class EditResult {
public:
    // Why the store did not take an edit.
    enum class Refusal {
        None = 0,
        // What the edit names is not in the store: a profile, macro or configuration gone.
        Missing,
        // Not an edit the store takes: an empty name or path, an invalid object, a name
        // that stays as it is or that is reserved.
        Invalid,
        // Another item already has the name, or the key made of it.
        NameTaken,
        // Another configuration already has the program path.
        PathTaken,
        // Another configuration has the name, and another one (or the same) the path.
        NameAndPathTaken,
        // The control already has a binding where the edit would add one.
        BindingExists,
        // A disabled binding beside the one the control takes its action from would only
        // hide that one.
        DisabledBesideBinding,
    };

    static EditResult refused(Refusal why);
    // Taken; save is what became of the save that followed, none when nothing was saved.
    static EditResult taken(std::optional<SaveResult> save = std::nullopt);
    // Taken; the save that followed is under way, or has finished.
    static EditResult saving(std::shared_ptr<PendingSave> save);

    bool isTaken() const { return refusal_ == Refusal::None; }
    Refusal refusal() const { return refusal_; }
    // Taken and saved, and the save has not finished yet.
    bool isSavePending() const { return save_ && !save_->result(); }
    // Taken and saved, and the files hold it: the agent may read them again.
    bool isSaved() const;
    // Taken, but the save that followed failed: the store holds the edit until a save holds.
    bool saveFailed() const;
    // The save that followed once it has finished; none when the edit was refused or not
    // saved, or while its save is under way.
    std::optional<SaveResult> save() const;
    // Calls done once the save that followed has finished, on the thread that edits (at once
    // when it has); never when nothing was saved.
    void whenSaved(PendingSave::Done done) const;

private:
    EditResult(Refusal refusal, std::shared_ptr<PendingSave> save);

    Refusal refusal_ = Refusal::None;
    std::shared_ptr<PendingSave> save_;
};
