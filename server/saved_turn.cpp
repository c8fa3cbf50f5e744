#include "server/saved_state.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace reef::server {

SavedState::Outcome SavedState::commit(bool held) {
    // Until the start is over, what is read is all there is.
    if (path_.empty() || earlier_ || !readCopy_.path.empty()) return {};
    Outcome outcome;
    bool holds = false;
    for (auto& [name, section] : sections_) {
        outcome.own = section->collect() || outcome.own;
        holds = holds || section->holds();
    }
    // Nothing to write, as for a request that only reads: the database is not touched, so that neither a full disk
    // nor another program's lock can refuse it.
    if (!outcome.own && !(held && holds)) return outcome;
    Database& data = database();
    std::optional<std::string> problem = begin_->tryRun();
    for (auto& [name, section] : sections_) {
        if (problem) break;
        problem = section->write();
    }
    if (!problem) problem = commit_->tryRun();
    if (!problem) {
        for (auto& [name, section] : sections_) section->committed();
        wroteSinceSave_ = true;
        return outcome;
    }
    data.tryRun("ROLLBACK");
    // The rollback takes away the tables that the commit made, so every table's statements are made again.
    ++generation_;
    outcome.failed = true;
    failedSinceSave_ = true;
    lastProblem_ = *problem;
    if (!std::exchange(failing_, true)) {
        warn("cannot save {}: {}; changes are refused until it can be saved again", path_, *problem);
    }
    for (auto& [name, section] : sections_) section->undo();
    return outcome;
}

void SavedState::checkNoted() {
    if (!checksEveryChange || path_.empty() || earlier_) return;
    for (auto& [name, section] : sections_) {
        if (const auto key = section->unnoted()) {
            reportError(fmt::format("the change to {}.{} was not noted", name, *key), {});
        }
    }
}

void SavedState::saved(bool failed) {
    if (failing_ && !failed && wroteSinceSave_ && !failedSinceSave_) {
        failing_ = false;
        logInfo("server: {} is saved again, and changes are taken again", path_);
    }
    wroteSinceSave_ = false;
    failedSinceSave_ = false;
    // What the log holds reaches the file, and the log begins again from its start. This waits for nobody, and a
    // failure only leaves the log as it is, to be tried again.
    if (!failed && database_ && readyToWrite_) database_->tryRun("PRAGMA wal_checkpoint(PASSIVE)");
}

void SavedState::endTurn() {
    const bool saving = std::exchange(saving_, false);
    if (!saving && waiting_.empty()) {
        // A turn that tells nobody, as most runs of the timers: what it changed waits for the next commit, as a
        // batch's does, and is not taken for a change of the request that comes next.
        for (auto& [name, section] : sections_) section->holdNoted();
        return;
    }
    if (saving) {
        for (auto& [name, section] : sections_) section->hold();
    }
    // While saving fails, what batches left is tried again by the save alone, so that a request that only reads
    // waits for no lock and fails on no full disk.
    const Outcome outcome = commit(saving || !failing_);
    if (saving) saved(outcome.failed);
    checkNoted();
    if (waiting_.empty()) return;
    const bool isSaved = !(outcome.own && outcome.failed);
    // What these change in turn, as a reply that closes its connection does, is a turn of its own.
    const Turn next(*this);
    for (auto& tell : std::exchange(waiting_, {})) guarded([&] { tell(isSaved); });
}

SavedState::Turn::~Turn() {
    if (--state_.turns_ == 0) guarded([this] { state_.endTurn(); });
}

void SavedState::whenSaved(std::function<void(bool saved)> tell) {
    if (turns_ > 0) {
        waiting_.push_back(std::move(tell));
    } else {
        tell(saveChanges());
    }
}

bool SavedState::saveChanges() {
    if (turns_ > 0) fail("changes are saved at the end of the turn");
    const Outcome outcome = commit(!failing_);
    checkNoted();
    return !(outcome.own && outcome.failed);
}

SavedState::Batch::~Batch() {
    if (--state_.batching_ > 0 || state_.path_.empty()) return;
    for (auto& [name, section] : state_.sections_) section->hold();
}

SavedState::Claim::~Claim() {
    // What changed while it lived is the turn's, whatever batch ends later.
    if (!state_.path_.empty()) {
        for (auto& [name, section] : state_.sections_) section->collect();
    }
    state_.batching_ = batching_;
}

bool SavedState::save() {
    if (path_.empty()) return true;
    if (turns_ > 0) {
        saving_ = true;
        return !failing_;
    }
    // What batches changed is all that may wait; anything else was committed with its reply.
    for (auto& [name, section] : sections_) section->hold();
    const Outcome outcome = commit(true);
    saved(outcome.failed);
    checkNoted();
    return !outcome.failed;
}

bool SavedState::saveLast() {
    if (path_.empty()) return true;
    for (auto& [name, section] : sections_) section->changedWhole();
    for (auto& [name, section] : sections_) section->hold();
    if (commit(true).failed) return false;
    if (database_) database_->tryRun("PRAGMA wal_checkpoint(TRUNCATE)");
    return true;
}

void SavedState::limitToCurrentSize() {
    Database& data = database();
    const std::string pages = data.firstValue("PRAGMA page_count").value_or("1");
    data.run(fmt::format("PRAGMA max_page_count = {}", pages));
}

void SavedState::lift() {
    database().run("PRAGMA max_page_count = 4294967294");
}
}  // namespace reef::server
