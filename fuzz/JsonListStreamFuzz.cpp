// Feeds arbitrary bytes to the reader of the preference file's lists and checks it against
// the JSON library: a text passes exactly when the library accepts it whole, and then its
// outline with the elements built back into their lists is the library's document.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/prefs/JsonListStream.h"
#include "shared/prefs/JsonText.h"

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

const char* const kLists[] = {"AppContextConfigurations", "Macros", "ProfilesPreferences"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The store refuses deeper text before it is parsed (the library's comparison recurses).
    if (jsonNestingDepth(text, kMaxJsonNesting) > kMaxJsonNesting) {
        return 0;
    }
    JsonListStream stream({kLists[0], kLists[1], kLists[2]});
    const JsonSource source{JsonTextStatus::Parsed, text};
    const JsonText outline = stream.parse(source);
    const bool accepted = nlohmann::json::accept(text);
    require((outline.status == JsonTextStatus::Parsed) == accepted);
    if (!accepted) {
        return 0;
    }
    nlohmann::json document = outline.value;
    for (const char* list : kLists) {
        for (const JsonListStream::Element& element : stream.elements(list)) {
            if (document[list].is_array()) {
                document[list].push_back(stream.build(element));
            }
        }
    }
    require(document == nlohmann::json::parse(text));
    return 0;
}
