// Feeds arbitrary bytes to the fast JSON scanner and to the JSON library: whatever the
// scanner accepts, the library must parse too, into the same document with numbers of the
// same kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shared/prefs/JsonTextScanner.h"
#include "tests/support/JsonKinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const JsonTextScanner scanner(text);
    if (!scanner.accepted()) {
        return 0;
    }
    nlohmann::json scanned = nlohmann::json::object();
    for (const JsonTextScanner::Member& member : scanner.members()) {
        scanned[member.key] = JsonTextScanner::build(member.value);
    }
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || scanned.dump() != parsed.dump() ||
        jsonKinds(scanned) != jsonKinds(parsed)) {
        std::abort();
    }
    return 0;
}
