/*
 * Gives a test a throwaway copy of a table asset to edit. CopyAsset fills a TempDir, then a sheet
 * goes through ReadText, SplitLines and SplitCells, and back through JoinCells, JoinLines and
 * WriteText. The TempDir must outlive each use of its path.
 */
#pragma once
// Shared helpers of the table tests: temporary asset folders and line edits of sheet files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tabletest {

inline const std::string kSampleAsset = STARHOLD_FIXTURE_DIR "/tables/sample";
inline const std::string kShippedAsset = STARHOLD_SOURCE_DIR "/assets/tables";

// A folder under the system temp dir, removed when the object goes.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        // The process id and a random number keep test processes running side by side out of each
        // other's folders.
        path_ = std::filesystem::temp_directory_path() /
                ("starhold_tables_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code, a failed removal is ignored; a throw from a destructor would end the
        // test run.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

inline void CopyAsset(const std::string& from, const std::string& to) {
    std::filesystem::copy(
        from, to,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

inline std::string ReadText(const std::string& path) {
    // A file that can't be opened reads as empty text, not as an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    // Every line gets a newline, so text that lacked a final one gains it.
    for (const auto& l : lines) out += l + "\n";
    return out;
}

inline std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Empty cells are kept: "a\t\tb" gives "a", "", "b", and an empty line gives one empty
        // cell, so column positions hold.
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

inline std::string JoinCells(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    return out;
}

}  // namespace tabletest
