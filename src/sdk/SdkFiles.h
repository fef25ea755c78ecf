#pragma once
// Where the offline stand-ins leave what they record, so that a player or a test can read it: files
// in the data folder. Without a data folder (an in-memory test) nothing is written.
#include <filesystem>
#include <string>
#include <string_view>

namespace sdk {

// The file in the current data folder; empty when no data folder is set.
std::filesystem::path DataFile(std::string_view fileName);
// Replaces the file's contents through a temporary file, so a reader never sees half a file. False
// (and a warning in the log) when it cannot be written.
bool WriteWhole(const std::filesystem::path& file, const std::string& text);
// Appends one line; false (and a warning) when it cannot.
bool AppendLine(const std::filesystem::path& file, const std::string& line);

}  // namespace sdk
