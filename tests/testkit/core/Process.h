#pragma once
// Scratch folders, whole-file reads and writes, and runs of the built starhold binary, for tests that
// look at the game from outside.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

// A fresh folder under the system's temporary directory; empty when it cannot be made.
std::filesystem::path MakeTempDir(const std::string& prefix = "starhold-test");

// A fresh folder removed with everything in it when the object goes.
class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix = "starhold-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// The game binary of this build (beside the tests' folder); empty when it cannot be found.
std::filesystem::path StarholdBinary();

// This process's environment without the display variables, so a run is headless, plus the entries
// (which replace inherited entries of the same name).
std::vector<std::string> HeadlessEnvironment(const std::vector<std::string>& extra = {});

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Starts the program with the arguments (no shell), its output going to "out" and "err" in the
// scratch folder; the environment is this process's when none is given. -1 when it cannot start.
pid_t StartProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch,
                   const std::optional<std::vector<std::string>>& env = std::nullopt);
// As StartProcess, but the standard output is a pipe whose reader has already gone (as in
// `starhold --dump | head` once head has quit); "out" stays empty.
pid_t StartProcessWithClosedOutput(const std::filesystem::path& program, const std::vector<std::string>& args,
                                   const std::filesystem::path& scratch,
                                   const std::optional<std::vector<std::string>>& env = std::nullopt);
// Waits for the process and reads what it wrote.
RunResult FinishProcess(pid_t pid, const std::filesystem::path& scratch);

}  // namespace testkit
