/*
 * Picks, creates and remembers the folder the game stores its data in. Prepare runs the whole
 * path: Resolve turns the given folder or the environment into a path, Ensure makes it on disk and
 * checks it, and only then is it stored for Current. Folder problems surface as StartupError, so a
 * Prepare that fails this way leaves the earlier stored folder in place.
 */
#include "engine/platform/DataDir.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace {

std::filesystem::path& CurrentDir() {
    static std::filesystem::path dir;
    return dir;
}

}  // namespace

std::optional<std::filesystem::path> DataDir::FromEnvironment(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && *xdgDataHome) {
        std::filesystem::path xdg(xdgDataHome);
        if (xdg.is_absolute()) return xdg / "starhold";
    }
    // Also reached when XDG_DATA_HOME is set but relative, so HOME is the fallback in that case
    // too.
    if (home && *home) {
        std::filesystem::path h(home);
        if (h.is_absolute()) return h / ".local" / "share" / "starhold";
    }
    return std::nullopt;
}

std::filesystem::path DataDir::Resolve(const std::optional<std::filesystem::path>& given) {
    if (given) {
        // An empty path is refused because an empty stored path stands for no folder chosen.
        if (given->empty()) throw StartupError("The data folder given with --data-dir is empty");
        std::error_code ec;
        auto absolute = std::filesystem::absolute(*given, ec);
        if (ec)
            throw StartupError(
                fmt::format("Cannot use the data folder {}: {}", given->string(), ec.message()));
        // Purely textual: with the working directory /a/b, "../c/./d" becomes /a/c/d without
        // following links.
        return absolute.lexically_normal();
    }
    auto fromEnv = FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!fromEnv)
        throw StartupError(
            "Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set to an absolute path "
            "(give one with --data-dir DIR)");
    return *fromEnv;
}

void DataDir::Ensure(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw StartupError(fmt::format("Cannot create the data folder {}: {}", dir.string(), ec.message()));
    if (!std::filesystem::is_directory(dir, ec))
        throw StartupError(fmt::format("The data folder {} is not a folder", dir.string()));
    // Creating a file in a folder takes both write and search permission, so both are asked for.
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        throw StartupError(fmt::format("The data folder {} is not writable", dir.string()));
}

std::filesystem::path DataDir::Prepare(const std::optional<std::filesystem::path>& given) {
    auto dir = Resolve(given);
    Ensure(dir);
    CurrentDir() = dir;
    return dir;
}

const std::filesystem::path& DataDir::Current() {
    return CurrentDir();
}

void DataDir::Set(const std::filesystem::path& dir) {
    CurrentDir() = dir;
}

void DataDir::Reset() {
    CurrentDir().clear();
}

}  // namespace engine
