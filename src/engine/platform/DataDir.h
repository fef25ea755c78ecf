#pragma once
// Where the game keeps what it stores on the device (preferences, device id): one folder per user.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// A failure that stops start-up: main reports the text and exits non-zero. The only exception that
// crosses components.
class StartupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataDir {
  public:
    // The folder from the environment alone: "$XDG_DATA_HOME/starhold" when that is set and absolute,
    // else "$HOME/.local/share/starhold"; none when neither variable is usable.
    static std::optional<std::filesystem::path> FromEnvironment(const char* xdgDataHome, const char* home);

    // The folder to use: `given` (made absolute against the working directory) when present, else the
    // one from the process environment. Throws StartupError when no folder can be named.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& given);

    // Creates the folder with its parents. Throws StartupError (naming the folder and the reason) when
    // it cannot be created or is not a writable folder.
    static void Ensure(const std::filesystem::path& dir);

    // Resolve, Ensure, and remember the result as Current().
    static std::filesystem::path Prepare(const std::optional<std::filesystem::path>& given);

    // The folder chosen by the last Prepare (or Set); empty before.
    static const std::filesystem::path& Current();
    static void Set(const std::filesystem::path& dir);
    static void Reset();
};

}  // namespace engine
