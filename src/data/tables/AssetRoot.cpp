/*
 * Decides which folder the game's data is read from and keeps the answer in one process-wide
 * optional.
 */
#include "data/tables/AssetRoot.h"

#include <system_error>

namespace {

// A function-local static is built on first use, so callers that run during static initialisation
// find it ready.
std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

// With the error-code overload a missing or unreadable path gives false instead of throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::filesystem::path AssetRoot::Get() {
    std::optional<std::filesystem::path>& chosen = Chosen();
    if (!chosen) {
        // The default is worked out once and kept, so a folder created later goes unseen until
        // Reset.
        const std::optional<std::filesystem::path> program = ProgramFolder();
        chosen = program ? DefaultFor(*program) : std::filesystem::path(STARHOLD_ASSET_DIR);
    }
    return *chosen;
}

void AssetRoot::Set(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // The path is made absolute now, so a later change of working folder does not move it. If that
    // fails it is kept as given.
    Chosen() = ec ? folder : absolute.lexically_normal();
}

void AssetRoot::Reset() {
    Chosen().reset();
}

std::filesystem::path AssetRoot::DefaultFor(const std::filesystem::path& programFolder) {
    // An installed copy carries its assets; a program run from its build folder reads the sources'.
    const std::filesystem::path candidates[] = {
        programFolder / "assets",
        programFolder.parent_path() / "share" / "starhold" / "assets",
    };
    for (const auto& candidate : candidates)
        if (IsFolder(candidate)) return candidate.lexically_normal();
    return std::filesystem::path(STARHOLD_ASSET_DIR);
}

std::optional<std::filesystem::path> AssetRoot::ProgramFolder() {
    std::error_code ec;
    // Linux's link to the running binary; where it is missing, the read fails and none is
    // returned.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return std::nullopt;
    return self.parent_path();
}

std::string AssetRoot::Check(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (!std::filesystem::exists(status)) return "it does not exist";
    if (!std::filesystem::is_directory(status)) return "it is not a folder";
    for (const char* sub : {"tables", "localization", "catalog"})
        if (!IsFolder(folder / sub)) return std::string("it has no ") + sub + "/ folder";
    return {};
}
