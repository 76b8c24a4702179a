/*
 * Holds a copy of the default file's content, brings it up to date from deltas, and writes it
 * either as a JSON document or directly as text. Both outputs go through writeDocument, which
 * hands the same members to a sink. While writing, the snapshot installs itself as the calling
 * thread's lookup. Actions that convert themselves then name this snapshot's macros and
 * configurations, not the store's. Its own lookups walk its maps instead of indexes.
 */
#include "shared/prefs/PreferencesSnapshot.h"

#include <functional>
#include <utility>

#include "shared/prefs/JsonText.h"
#include "shared/prefs/PreferenceJsonKeys.h"
#include "shared/prefs/PreferencesContentLookup.h"
#include "shared/prefs/PreferencesDelta.h"

namespace {

std::string keyName(PreferenceJsonKey key) {
    return std::string(preferenceJsonKeyName(key));
}

// Each preference object of a list converts itself; those that fail are left out.
template <typename Item>
bool elementJson(const std::shared_ptr<Item>& item, nlohmann::json& element) {
    return item->toJson(element);
}

bool elementJson(const ApplicationContextConfiguration& item, nlohmann::json& element) {
    return item.toJson(element);
}

// Builds the default-file document.
struct DocumentSink {
    template <typename Value>
    void value(PreferenceJsonKey key, const Value& value) {
        setPreferenceJsonValue(document, key, nlohmann::json(value));
    }

    template <typename Map>
    void array(PreferenceJsonKey key, const Map& items) {
        // An empty map still produces an empty array, never a missing member.
        nlohmann::json elements = nlohmann::json::array();
        for (const auto& [name, item] : items) {
            nlohmann::json element = nlohmann::json::object();
            if (elementJson(item, element)) {
                elements.push_back(std::move(element));
            }
        }
        setPreferenceJsonValue(document, key, std::move(elements));
    }

    nlohmann::json document = nlohmann::json::object();
};

// Writes the text that dumpJsonText(document, 2) would give, one list element
// at a time: building and freeing a whole document of the JSON library costs
// more than writing it. Members are collected first and written in the
// library's order (its objects are maps by name), straight into one text.
class TextSink {
public:
    template <typename Value>
    void value(PreferenceJsonKey key, const Value& value) {
        // The value is converted now and written later by text(), once every member is known and
        // can be put in name order.
        members_[keyName(key)] = [json = nlohmann::json(value)](std::string& out) {
            appendJsonText(out, json, kMemberDepth);
        };
    }

    // The items must outlive text().
    template <typename Map>
    void array(PreferenceJsonKey key, const Map& items) {
        // Only a reference is kept, so each element is converted while the text is written, and no
        // two elements are held as JSON together.
        members_[keyName(key)] = [&items](std::string& out) { appendElements(out, items); };
    }

    // sizeHint: about how long the text will be, so that it grows only once.
    std::string text(std::size_t sizeHint) const {
        std::string out;
        out.reserve(sizeHint);
        out += "{";
        const char* separator = "\n";
        // members_ is a std::map, so members come out in name order whatever order writeDocument
        // set them in, matching the library's object order.
        for (const auto& [name, write] : members_) {
            out += separator;
            indent(out, kMemberDepth);
            // Dumping the name as a JSON string quotes and escapes it exactly as the library
            // would.
            out += dumpJsonText(nlohmann::json(name), -1);
            out += ": ";
            write(out);
            separator = ",\n";
        }
        out += "\n}";
        return out;
    }

private:
    // Members sit at depth 1 (two spaces) and list elements at depth 2 (four spaces), as an indent
    // of 2 in the library gives.
    static constexpr std::size_t kMemberDepth = 1;
    static constexpr std::size_t kElementDepth = 2;

    static void indent(std::string& out, std::size_t depth) { out.append(2 * depth, ' '); }

    template <typename Map>
    static void appendElements(std::string& out, const Map& items) {
        // Marks where the '[' goes, so that a list with no written elements can be recognised
        // below.
        const std::size_t start = out.size();
        out += "[";
        const char* separator = "\n";
        for (const auto& [name, item] : items) {
            nlohmann::json element = nlohmann::json::object();
            if (elementJson(item, element)) {
                out += separator;
                indent(out, kElementDepth);
                appendJsonText(out, element, kElementDepth);
                separator = ",\n";
            }
        }
        // Nothing came after '[', so the list closes as "[]" on one line. Two elements instead
        // give "[", then each element on its own line indented four spaces with a comma between
        // them, then "]" indented two spaces.
        if (out.size() == start + 1) {
            out += "]";
            return;
        }
        out += "\n";
        indent(out, kMemberDepth);
        out += "]";
    }

    std::map<std::string, std::function<void(std::string&)>> members_;
};

}  // namespace

PreferencesSnapshot::PreferencesSnapshot(std::string comment, ProfileMap profiles, MacroMap macros,
                                         ApplicationContextMap contexts)
    : comment_(std::move(comment)),
      profiles_(std::move(profiles)),
      macros_(std::move(macros)),
      contexts_(std::move(contexts)) {}

void PreferencesSnapshot::apply(PreferencesDelta delta) {
    // The comment is always taken; the contexts are taken only when the delta carries them, since
    // otherwise they did not change.
    comment_ = std::move(delta.comment);
    if (delta.contexts) {
        contexts_ = std::move(*delta.contexts);
    }
    delta.profiles.applyTo(profiles_);
    delta.macros.applyTo(macros_);
}

template <typename Sink>
void PreferencesSnapshot::writeDocument(Sink& sink) const {
    // Every written file carries major version 1 and minor version 1.
    sink.value(PreferenceJsonKey::MajorVersion, 1);
    sink.value(PreferenceJsonKey::MinorVersion, 1);
    sink.value(PreferenceJsonKey::Comment, comment_);
    // The lists are passed by reference; TextSink keeps those references until its text() runs,
    // and these members outlive that call.
    sink.array(PreferenceJsonKey::ProfilesPreferences, profiles_);
    sink.array(PreferenceJsonKey::Macros, macros_);
    sink.array(PreferenceJsonKey::AppContextConfigurations, contexts_);
}

nlohmann::json PreferencesSnapshot::document() const {
    // installForThread returns the lookup it replaces; putting that one back afterwards keeps an
    // outer installation in force.
    const PreferencesLookup* outer = PreferencesLookup::installForThread(this);
    DocumentSink sink;
    writeDocument(sink);
    PreferencesLookup::installForThread(outer);
    return std::move(sink.document);
}

std::string PreferencesSnapshot::text(std::size_t sizeHint) const {
    const PreferencesLookup* outer = PreferencesLookup::installForThread(this);
    TextSink sink;
    writeDocument(sink);
    // Must run before the lookup is restored: TextSink converts the list elements only now, and
    // they must still find this snapshot's macros.
    std::string text = sink.text(sizeHint);
    PreferencesLookup::installForThread(outer);
    return text;
}

std::string PreferencesSnapshot::macroKey(const std::string& macroName) const {
    for (const auto& [key, macro] : macros_) {
        // Scans in key order, so the first key with the name wins; an empty name matches nothing.
        if (macro->name() == macroName && !macroName.empty()) {
            return key;
        }
    }
    return {};
}

std::string PreferencesSnapshot::macroName(const std::string& macroKey) const {
    return PreferencesContentLookup::macroNameIn(macros_, macroKey);
}

ApplicationContextConfiguration PreferencesSnapshot::applicationContextConfiguration(
    const std::string& configName) const {
    return PreferencesContentLookup::contextIn(contexts_, configName);
}

ApplicationContextConfiguration PreferencesSnapshot::findApplicationContextConfiguration(
    const std::string& programPath) const {
    // An exact match anywhere wins over a substring match that comes earlier in name order. An
    // empty programPath can match only here, against a configuration whose path is also empty.
    for (const auto& [name, context] : contexts_) {
        if (context.programContextPath() == programPath) {
            return context;
        }
    }
    for (const auto& [name, context] : contexts_) {
        // The empty-path check stops an empty programPath from matching in this pass, where find
        // would find any configuration's empty path at position 0.
        if (!programPath.empty() &&
            programPath.find(context.programContextPath()) != std::string::npos) {
            return context;
        }
    }
    return {};
}
