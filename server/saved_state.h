#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/record_json.h"

namespace reef::server {

/// What the server remembers across restarts: one JSON file with a section for each set of records. The owners of the
/// records just change them; the file follows within a second, and at the server's end.
class SavedState {
public:
    /// Fails on a file that is there but cannot be read, which must not be overwritten. No path keeps no file.
    explicit SavedState(std::string path);

    /// Fills `records` from their section, if there is one, and saves them there from now on. See record_json.h for
    /// the types that can be kept.
    template <class Records>
    void keep(const std::string& section, Records& records) {
        readRecord(document_[section], records);
        addSection(section, [&records] { return recordJson(records); });
    }

    /// Replaces the file, if anything has changed, so that after a crash it is wholly old or wholly new.
    void save();

private:
    void addSection(const std::string& section, std::function<Json()> content);

    std::string path_;
    Json document_ = Json::object();
    std::string savedText_;
    std::map<std::string, std::function<Json()>> sections_;
};

}  // namespace reef::server
