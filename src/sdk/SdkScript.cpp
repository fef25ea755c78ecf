/*
 * Turns sdk.json into the settings that steer the simulated services. Current loads the file on
 * first use and keeps the result; the engine reset drops it, so the next Current reads the file
 * again. Parse starts from the defaults and overwrites only what it can read, so one bad entry
 * costs only its own setting. Parse leaves the shared state alone, whereas Set replaces the shared
 * script without reading the file.
 */
#include "sdk/SdkScript.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "sdk/SdkFiles.h"

namespace sdk {

namespace {

using Json = nlohmann::json;

struct State {
    // Empty means not loaded yet, which differs from a loaded script that holds only defaults.
    std::optional<SdkScript> script;
};

State& St() {
    static State state;
    static const int hooks = [] {
        engine::Engine::AddResetHook([] { St().script.reset(); });
        return 0;
    }();
    (void)hooks;
    return state;
}

void Warn(const std::string& what) {
    engine::Debug::LogWarning(std::string("sdk.json: ") + what + "; the default is kept");
}

bool Known(const std::string& word, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// A list of script words; any unknown word spoils the list, which keeps its default.
void ReadWords(const Json& obj, const char* key, std::initializer_list<const char*> words,
               std::vector<std::string>& out) {
    // A missing key is normal and keeps the default without a warning.
    if (!obj.contains(key)) return;
    const Json& v = obj[key];
    std::vector<std::string> got;
    if (v.is_string()) {
        got.push_back(v.get<std::string>());
    } else if (v.is_array()) {
        for (const Json& w : v) {
            if (!w.is_string()) {
                Warn(std::string("\"") + key + "\" holds a value that is not a word");
                return;
            }
            got.push_back(w.get<std::string>());
        }
    } else {
        Warn(std::string("\"") + key + "\" is neither a word nor a list");
        return;
    }
    // The list is checked in full before the output is touched: ["skip", "jump"] for "shows"
    // leaves the default and does not apply "skip" alone.
    for (const std::string& w : got)
        if (!Known(w, words)) {
            Warn(std::string("unknown word \"") + w + "\" in \"" + key + "\"");
            return;
        }
    // An empty list is also ignored, so an output that had words still has some.
    if (!got.empty()) out = std::move(got);
}

template <typename T>
void ReadNumber(const Json& obj, const char* key, T& out) {
    if (!obj.contains(key)) return;
    const Json& v = obj[key];
    // A whole-number setting turns 2.5 away, while a fractional one accepts both 2.5 and 2. Text
    // such as "2" is refused for either.
    if (!v.is_number() || (std::is_integral_v<T> && !v.is_number_integer())) {
        Warn(std::string("\"") + key + "\" is not a number");
        return;
    }
    const T value = v.get<T>();
    // Zero is accepted; -1 keeps the default.
    if (value < T(0)) {
        Warn(std::string("\"") + key + "\" is below 0");
        return;
    }
    out = value;
}

}  // namespace

// Answers the word for the n-th call, counting from 0, and repeats the last word once the list
// runs out: with "skip", "complete", call 0 gets "skip" and calls 1, 2 and onwards get "complete".
// An empty list gives a static empty string, so the reference stays valid.
const std::string& SdkScript::Nth(const std::vector<std::string>& words, size_t n) {
    static const std::string kNone;
    if (words.empty()) return kNone;
    return words[std::min(n, words.size() - 1)];
}

SdkScript SdkScript::Parse(const std::string& text) {
    SdkScript s;
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // check catches.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Warn("the file is not a JSON object");
        return s;
    }
    if (doc.contains("network")) {
        const Json& n = doc["network"];
        // A value that is not text becomes an empty word and so ends in the warning below.
        const std::string word = n.is_string() ? n.get<std::string>() : std::string();
        if (word == "device")
            s.network = SdkNetwork::Device;
        else if (word == "online")
            s.network = SdkNetwork::Online;
        else if (word == "offline")
            s.network = SdkNetwork::Offline;
        else
            Warn("unknown network \"" + word + "\"");
    }
    // A section that is not an object is skipped without a warning, here and for the sections
    // below.
    if (doc.contains("ads") && doc["ads"].is_object()) {
        const Json& a = doc["ads"];
        ReadNumber(a, "showSeconds", s.ads.showSeconds);
        ReadNumber(a, "rewardedLoadFailures", s.ads.rewardedLoadFailures);
        ReadNumber(a, "interstitialLoadFailures", s.ads.interstitialLoadFailures);
        ReadWords(a, "shows", {"complete", "skip", "display-fail", "double-reward", "reward-after-hidden"},
                  s.ads.shows);
    }
    if (doc.contains("store") && doc["store"].is_object())
        ReadWords(doc["store"], "purchases", {"purchased", "cancelled", "failed", "duplicate", "deferred"},
                  s.store.purchases);
    if (doc.contains("push") && doc["push"].is_object()) {
        const Json& p = doc["push"];
        // Seeded with the default so the list reader can be used for a single word. ReadWords
        // either leaves the list alone or replaces it with a filled one, so front() has an
        // element; of several words the first counts.
        std::vector<std::string> token{s.push.token};
        ReadWords(p, "token", {"after", "never"}, token);
        s.push.token = token.front();
        ReadNumber(p, "tokenSeconds", s.push.tokenSeconds);
    }
    if (doc.contains("games") && doc["games"].is_object()) {
        for (const auto& [call, status] : doc["games"].items()) {
            if (!status.is_string()) {
                Warn("games call \"" + call + "\" has no status word");
                continue;
            }
            // Neither the call name nor the word is checked here; the service that looks the call
            // up judges its word.
            s.games[call] = status.get<std::string>();
        }
    }
    return s;
}

void SdkScript::Reload() {
    State& st = St();
    // Defaults go in first, so the early returns below still leave a script for Current to
    // dereference.
    st.script = SdkScript{};
    const std::filesystem::path file = DataFile(kFileName);
    if (file.empty()) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // no file: the defaults, silently
    st.script = Parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

const SdkScript& SdkScript::Current() {
    // The reference points into the shared state: a reset ends its validity, and Reload or Set
    // changes what it shows.
    State& st = St();
    if (!st.script) Reload();
    return *st.script;
}

void SdkScript::Set(SdkScript script) {
    // Holds until the next Set, Reload or engine reset; Current does not load the file while a
    // script is present.
    St().script = std::move(script);
}

}  // namespace sdk
