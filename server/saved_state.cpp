#include "server/saved_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/files.h"

namespace reef::server {
namespace {

constexpr const char* JOURNAL_SUFFIX = ".journal";
constexpr const char* UNFINISHED_SUFFIX = ".part";
/// The member of the file that names the last generation of the journal that it holds.
constexpr const char* FOLDED = "journalFolded";
constexpr mode_t OWNER_ONLY = 0600;

/// The reason of the last failed call of the system.
std::string lastError() {
    return std::strerror(errno);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A folder's entries reach the disk; not every file system can do that, which is no failure.
void syncFolder(const std::string& path) {
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

/// Makes the folder of a file, as a first start does.
bool makeFolderOf(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(folderOf(path), error);
    errno = error.value();
    return !error;
}

/// Replaces the file by write, sync, rename, so that after a crash it is wholly old or wholly new. Empty when that
/// worked, else the reason. It says nothing itself, since a file that cannot be written is tried every second.
std::optional<std::string> replaceFile(const std::string& path, std::string_view text) {
    const std::string unfinished = path + UNFINISHED_SUFFIX;
    if (!makeFolderOf(path)) return lastError();
    const int file = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OWNER_ONLY);
    if (file < 0) return lastError();
    const bool written = ::fchmod(file, OWNER_ONLY) == 0 && writeAll(file, text) && ::fsync(file) == 0;
    std::optional<std::string> problem;
    if (!written) problem = lastError();
    ::close(file);
    if (!problem && ::rename(unfinished.c_str(), path.c_str()) != 0) problem = lastError();
    if (problem) {
        ::unlink(unfinished.c_str());
        return problem;
    }
    syncFolder(path);
    return std::nullopt;
}

/// Where a journal's record puts its changes.
void apply(Json& document, const Json& changes) {
    for (const std::string& name : changes.names()) {
        const Json& change = changes[name];
        if (change.has("size")) {
            std::vector<Json> items(document[name].begin(), document[name].end());
            items.resize(static_cast<std::size_t>(change["size"].asInt64()));
            for (const Json& item : change["at"]) {
                const auto index = static_cast<std::size_t>(item[0].asInt64());
                if (index < items.size()) items[index] = item[1];
            }
            document.set(name, Json::array(std::move(items)));
            continue;
        }
        if (!change.has("set") && !change.has("dropped")) {
            document.set(name, change["whole"]);
            continue;
        }
        Json section = document[name].isObject() ? document[name] : Json::object();
        for (const std::string& key : change["set"].names()) section.set(key, change["set"][key]);
        for (const Json& key : change["dropped"]) {
            Json kept = Json::object();
            for (const std::string& other : section.names()) {
                if (other != key.asString()) kept.set(other, section[other]);
            }
            section = std::move(kept);
        }
        document.set(name, std::move(section));
    }
}

}  // namespace

SavedState::SavedState(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    path_ = std::filesystem::absolute(path_);
    journalPath_ = path_ + JOURNAL_SUFFIX;
    if (std::filesystem::exists(path_)) {
        savedText_ = readFile(path_).value_or("");
        auto document = Json::parse(savedText_);
        if (!document || !document->isObject()) fail("the saved state in {} cannot be read", path_);
        document_ = std::move(*document);
    }
    const Json& folded = document_[FOLDED];
    if (!folded.isNull() && !folded.isInteger()) failToRead(FOLDED, "a whole number");
    generation_ = folded.asInt64() + 1;
    readJournal();
}

SavedState::~SavedState() {
    if (journal_ >= 0) ::close(journal_);
}

void SavedState::failToRead(const std::string& field, std::string_view expected) const {
    if (const auto line = journalLineOf(field)) {
        fail("the saved state in {} cannot be read: {}, as line {} of the journal {} sets it, should be {}", path_,
             field, *line, journalPath_, expected);
    }
    fail("the saved state in {} cannot be read: {} should be {}", path_, field, expected);
}

void SavedState::addSection(const std::string& section, std::unique_ptr<Section> content) {
    if (!sections_.emplace(section, std::move(content)).second) fail("the section {} is kept twice", section);
}

void SavedState::readJournal() {
    if (!std::filesystem::exists(journalPath_)) return;
    const auto text = readFile(journalPath_);
    if (!text) fail("the journal {} cannot be read", journalPath_);
    // Each record is a line. The last may be torn by a crash while it was written: it was never confirmed.
    std::size_t whole = 0;
    std::size_t line = 1;
    for (std::size_t end = 0; (end = text->find('\n', whole)) != std::string::npos; whole = end + 1, ++line) {
        const auto record = Json::parse(std::string_view(*text).substr(whole, end - whole));
        if (!record || !record->isObject()) break;
        if ((*record)["generation"].asInt64() < generation_) continue;
        const Json& changes = (*record)["changes"];
        apply(document_, changes);
        for (const std::string& name : changes.names()) {
            journalLines_[name] = line;
            for (const std::string& key : changes[name]["set"].names()) journalLines_[name + "." + key] = line;
        }
    }
    // The next record goes in its place.
    if (whole < text->size()) warn("the last record of {} is torn and left out", journalPath_);
    journalBytes_ = whole;
}

std::optional<std::size_t> SavedState::journalLineOf(const std::string& field) const {
    std::optional<std::size_t> line;
    std::size_t longest = 0;
    for (const auto& [set, at] : journalLines_) {
        const bool within = field == set || (field.starts_with(set) && field[set.size()] == '.');
        if (within && set.size() >= longest) {
            longest = set.size();
            line = at;
        }
    }
    return line;
}

std::string SavedState::journalRecord(Json changes) const {
    return Json::object({{"generation", generation_}, {"changes", std::move(changes)}}).dump() + "\n";
}

Json SavedState::changes() {
    Json all = Json::object();
    for (const auto& [name, section] : sections_) {
        Json change = section->changes();
        if (!change.isNull()) all.set(name, std::move(change));
    }
    return all;
}

bool SavedState::isSaved(Mark since) {
    if (path_.empty() || batching_ > 0) return refused_ == since;
    Json changed = changes();
    if (changed.empty()) return refused_ == since;
    // While the journal or the file fails, only a whole file can hold a change.
    if (failing_) {
        if (!save()) ++refused_;
    } else if (appendToJournal(heldBack_ + journalRecord(std::move(changed)))) {
        heldBack_.clear();
    } else {
        ++refused_;
    }
    return refused_ == since;
}

bool SavedState::canChange() {
    if (path_.empty()) return true;
    if (failing_) return save();
    if (openJournal()) return true;
    startFailing(lastError());
    return false;
}

SavedState::Batch::~Batch() {
    if (--state_.batching_ > 0 || state_.path_.empty()) return;
    Json changed = state_.changes();
    if (!changed.empty()) state_.heldBack_ += state_.journalRecord(std::move(changed));
}

bool SavedState::openJournal() {
    if (journal_ >= 0) return true;
    if (!makeFolderOf(journalPath_)) return false;
    journal_ = ::open(journalPath_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    if (journal_ < 0) return false;
    syncFolder(journalPath_);
    return keepJournalTo(journalBytes_);
}

bool SavedState::keepJournalTo(std::uint64_t bytes) {
    if (::ftruncate(journal_, static_cast<off_t>(bytes)) == 0) {
        journalBytes_ = bytes;
        return true;
    }
    // Opened again, it is cut then.
    ::close(std::exchange(journal_, -1));
    return false;
}

bool SavedState::appendToJournal(std::string_view record) {
    if (!openJournal()) {
        startFailing(lastError());
        return false;
    }
    if (!writeAll(journal_, record) || ::fdatasync(journal_) != 0) {
        startFailing(lastError());
        keepJournalTo(journalBytes_);  // No torn record is left for the next to follow.
        return false;
    }
    journalBytes_ += record.size();
    return true;
}

void SavedState::resetJournal() {
    if (journalBytes_ == 0) return;
    // The file holds this generation now, so what the journal still has of it is passed over at a start.
    ++generation_;
    journalBytes_ = 0;
    if (journal_ >= 0) keepJournalTo(0);
}

bool SavedState::save() {
    if (path_.empty()) return true;
    changes();  // Whatever the journal lacks goes into the file.
    document_.set(FOLDED, generation_);
    for (const auto& [section, content] : sections_) document_.set(section, content->whole());
    std::string text = document_.dump();
    // While saving fails, the file is written even so, to learn whether it can be again.
    if (text == savedText_ && journalBytes_ == 0 && !failing_) {
        heldBack_.clear();
        return true;
    }
    if (const auto problem = replaceFile(path_, text)) {
        startFailing(*problem);
        return false;
    }
    savedText_ = std::move(text);
    heldBack_.clear();
    resetJournal();
    if (std::exchange(failing_, false)) logInfo("server: {} is saved again, and changes are taken again", path_);
    return true;
}

void SavedState::startFailing(std::string_view reason) {
    if (std::exchange(failing_, true)) return;
    warn("cannot save {}: {}; changes are refused until it can be saved again", path_, reason);
}

}  // namespace reef::server
