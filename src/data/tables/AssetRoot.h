#pragma once
// The one folder the game's data is read from: tables/, localization/ and catalog/ beneath it. The
// game, tablecheck and the tests ask here, so a run pointed at another copy reads nothing else.
//
// Which folder: the one set (--assets DIR), else the first of these that exists:
//   <folder of the program>/assets
//   <folder of the program>/../share/starhold/assets
// else the source tree's assets/ this build was made from.
#include <filesystem>
#include <optional>
#include <string>

class AssetRoot {
  public:
    // The folder in use (not checked; see Check).
    static std::filesystem::path Get();
    // Use this folder from now on (a relative one is taken from the working folder).
    static void Set(const std::filesystem::path& folder);
    // Back to the default rule.
    static void Reset();

    // The default rule for a program in that folder.
    static std::filesystem::path DefaultFor(const std::filesystem::path& programFolder);
    // The folder of the running program; none when it cannot be told.
    static std::optional<std::filesystem::path> ProgramFolder();

    // Why the folder is not an asset folder ("has no tables/ folder", ...); empty when it is one.
    static std::string Check(const std::filesystem::path& folder);

    static std::filesystem::path Tables() { return Get() / "tables"; }
    static std::filesystem::path Localization() { return Get() / "localization"; }
    static std::filesystem::path Catalog() { return Get() / "catalog"; }
};
