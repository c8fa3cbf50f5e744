/*
 * Supplies the raw JSON text from which `readTable` builds a table.
 */
#include "app/utils/table.h"

#include "engine/system/files.h"

namespace reef {

std::string readConfigFile(std::string_view name) {
    return files().read("config/" + std::string(name) + ".json").value_or("");
}

}  // namespace reef
