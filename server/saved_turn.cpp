#include "server/saved_state.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace reef::server {

SavedState::Outcome SavedState::commit(bool held, bool mayWait) {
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
    // The save of every second must not hold up the requests behind it while another program holds the lock.
    data.waitForLocks(outcome.own || mayWait ? LOCK_WAIT_MILLISECONDS : 0);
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
    lastProblem_ = *problem;
    if (std::exchange(brokeRule_, false)) {
        // A fault of the server's own, refused as a full disk's change is; the next start would refuse the state.
        warn("cannot save {}: {}; the change is refused and undone", path_, *problem);
    } else {
        failedSinceSave_ = true;
        if (!std::exchange(failing_, true)) {
            warn("cannot save {}: {}; changes are refused until it can be saved again", path_, *problem);
        }
    }
    return outcome;
}

void SavedState::undoSections() {
    for (auto& [name, section] : sections_) {
        section->collect();
        section->undo();
    }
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

// The rules of a turn:
// - What it commits: at its end, once, all that it changed, through whatever reference, with what batches left. A
//   turn that tells nobody commits nothing: what it changed waits for the next commit, as a batch's does.
// - When it tells: after the commit, what waits on `whenSaved` is told whether the turn's own change is saved, in the
//   order asked. Only then do its replies and pushes leave.
// - What it undoes: a turn whose own change is refused, by the database or by a handler that failed midway, leaves
//   nothing of it, in memory as on disk. What memory holds beside the sections follows (`undoneWith`, `follow`).
//   What batches left is kept for the next try.
// Whatever else the turn does, such as the save of every second, changes none of these.

void SavedState::beginTurn() {
    for (const Followed& followed : followed_) followed.take();
}

void SavedState::endTurn() {
    const bool saving = std::exchange(saving_, false);
    const bool refused = std::exchange(refused_, false);
    auto tellers = std::exchange(waiting_, {});
    Outcome outcome;
    if (refused) {
        undoTurn();
        outcome = {.own = true, .failed = true};
        if (saving) saved(commit(true, false).failed);
    } else if (tellers.empty()) {
        // A turn that tells nobody, as most runs of the timers: what it changed is not taken for a change of the
        // request that comes next.
        for (auto& [name, section] : sections_) saving ? section->hold() : section->holdNoted();
        undos_.clear();
        if (saving) saved(commit(true, false).failed);
    } else {
        // While saving fails, what batches left is tried again by the save alone, so that a request that only reads
        // waits for no lock and fails on no full disk; the save of every second waits for no lock but for a change of
        // the turn's own.
        outcome = commit(saving || !failing_, !saving);
        if (outcome.own && outcome.failed) undoTurn();
        if (saving) saved(outcome.failed);
    }
    undos_.clear();
    if (!saving && tellers.empty()) return;
    checkNoted();
    if (tellers.empty()) return;
    const bool isSaved = !(outcome.own && outcome.failed);
    // What these change in turn, as a reply that closes its connection does, is a turn of its own.
    const Turn next(*this);
    for (auto& tell : tellers) guarded([&] { tell(isSaved); });
}

void SavedState::undoTurn() {
    undoing_ = true;
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) guarded(*undo);
    undos_.clear();
    for (const Followed& followed : followed_) followed.restore();
    // And whatever those changed in turn.
    undoSections();
    // What the undoing would tell of leaves for nobody.
    waiting_.clear();
    undoing_ = false;
}

SavedState::Turn::~Turn() {
    if (--state_.turns_ == 0) guarded([this] { state_.endTurn(); });
}

void SavedState::whenSaved(std::function<void(bool saved)> tell) {
    if (undoing_) return;
    if (turns_ > 0) {
        waiting_.push_back(std::move(tell));
    } else {
        tell(saveChanges());
    }
}

bool SavedState::saveChanges() {
    if (turns_ > 0) fail("changes are saved at the end of the turn");
    const Outcome outcome = commit(!failing_);
    if (outcome.failed) undoSections();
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
    const Outcome outcome = commit(true, false);
    if (outcome.failed) undoSections();
    saved(outcome.failed);
    checkNoted();
    return !outcome.failed;
}

bool SavedState::saveLast() {
    if (path_.empty()) return true;
    for (auto& [name, section] : sections_) section->changedWhole();
    for (auto& [name, section] : sections_) section->hold();
    if (commit(true).failed) {
        undoSections();
        return false;
    }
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
