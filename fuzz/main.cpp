// libFuzzer's entry. The environment variable REEFSHOT_FUZZ_TARGET names the target; see `./dev fuzz`.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "fuzz/targets.h"

namespace {

// The null check comes first, because a string_view cannot be compared with a null pointer. An
// unset variable and an unknown name both end in the failure below.
const reef::fuzz::Target& chosenTarget() {
    const char* name = std::getenv("REEFSHOT_FUZZ_TARGET");
    for (const auto& target : reef::fuzz::targets()) {
        if (name != nullptr && target.name == name) return target;
    }
    reef::fail("REEFSHOT_FUZZ_TARGET names no target");
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                                                             std::size_t size) {
    static const reef::Engine engine;
    static const reef::fuzz::Target& target = chosenTarget();
    reef::diagnostics().logging = false;
    // A broken check throws out of this function uncaught, which ends the process and lets
    // libFuzzer keep the input.
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
