#include "engine/system/store_file.h"

#include "engine/base/log.h"
#include "engine/system/files.h"

namespace reef {

void StoreFile::load(const std::function<bool(const std::string&)>& accept) {
    if (!files_.exists(path_)) return;
    if (const auto bytes = files_.read(path_); bytes && accept(*bytes)) return;
    holdsUnreadable_ = !setAside();
}

bool StoreFile::save(std::string_view bytes) {
    if (holdsUnreadable_ && !setAside()) return false;
    holdsUnreadable_ = false;
    return files_.save(path_, bytes, FileAccess::OwnerOnly);
}

bool StoreFile::setAside() {
    std::string aside = path_ + ".unreadable";
    for (int number = 2; files_.exists(aside); ++number) aside = path_ + ".unreadable" + std::to_string(number);
    logInfo("{} is unreadable; setting it aside as {}", path_, aside);
    return files_.rename(path_, aside);
}

}  // namespace reef
