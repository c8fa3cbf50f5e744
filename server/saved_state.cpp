#include "server/saved_state.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/files.h"

namespace reef::server {

SavedState::SavedState(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    path_ = std::filesystem::absolute(path_);
    if (!std::filesystem::exists(path_)) return;
    savedText_ = readFile(path_).value_or("");
    auto document = Json::parse(savedText_);
    if (!document || !document->isObject()) fail("the saved state in {} cannot be read", path_);
    document_ = std::move(*document);
}

void SavedState::addSection(const std::string& section, std::function<Json()> content) {
    if (!sections_.emplace(section, std::move(content)).second) fail("the section {} is kept twice", section);
}

void SavedState::save() {
    if (path_.empty()) return;
    for (const auto& [section, content] : sections_) document_.set(section, content());
    std::string text = document_.dump();
    if (text == savedText_) return;
    const std::string folder = folderOf(path_);
    if (!Files(folder, folder).save(path_, text, FileAccess::OwnerOnly)) return warn("cannot save {}", path_);
    savedText_ = std::move(text);
}

}  // namespace reef::server
