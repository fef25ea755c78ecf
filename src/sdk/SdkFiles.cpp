/*
 * Resolves names inside the data folder and offers two ways to write there: replacing a whole file
 * or adding a line. An empty path from DataFile is the signal for no data folder, and both writers
 * return false for it without a warning.
 */
#include "sdk/SdkFiles.h"

#include <fstream>
#include <system_error>

#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"

namespace sdk {

std::filesystem::path DataFile(std::string_view fileName) {
    const std::filesystem::path& dir = engine::DataDir::Current();
    if (dir.empty()) return {};
    return dir / std::filesystem::path(std::string(fileName));
}

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    if (file.empty()) return false;
    std::filesystem::path temp = file;
    // Beside the target, so the rename stays within one folder.
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename; Windows may refuse to rename a file
        // that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out, so that a full disk shows up in the check below and not after
        // success was reported.
        out.flush();
        if (!out) {
            engine::Debug::LogWarning("sdk: cannot write " + temp.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        engine::Debug::LogWarning("sdk: cannot replace " + file.string() + ": " + ec.message());
        // Runs after the warning because it overwrites the error code whose message is logged.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool AppendLine(const std::filesystem::path& file, const std::string& line) {
    if (file.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out) {
        engine::Debug::LogWarning("sdk: cannot append to " + file.string());
        return false;
    }
    return true;
}

}  // namespace sdk
