/*
 * Runs a program as a child process and collects its exit code and output, with helpers for
 * temporary folders and whole-file reads and writes. StartProcess sends the child's output to
 * files in a scratch folder and FinishProcess waits, then reads them back, so both calls must be
 * given the same folder.
 */
#include "testkit/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <system_error>

extern char** environ;

namespace testkit {

std::filesystem::path MakeTempDir(const std::string& prefix) {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, which then
    // names the folder made.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

TempFolder::TempFolder(const std::string& prefix) : path_(MakeTempDir(prefix)) {
    // An empty path would turn files made under it into paths relative to the working directory,
    // so stop here.
    if (path_.empty()) std::abort();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form reports a failed delete without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, ec);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path StarholdBinary() {
    std::error_code ec;
    auto self = std::filesystem::canonical("/proc/self/exe", ec);
    // Two levels up: a test at build/tests/unit gives build/starhold.
    return ec ? std::filesystem::path() : self.parent_path().parent_path() / "starhold";
}

std::vector<std::string> HeadlessEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("SDL_VIDEODRIVER=", 0) == 0)
            continue;
        // An entry given by the caller replaces the inherited one.
        std::string key = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        // The key keeps its equals sign, so an extra A=1 replaces A but leaves AB alone.
        for (const std::string& x : extra) replaced = replaced || x.rfind(key, 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

pid_t StartProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch, const std::optional<std::vector<std::string>>& env) {
    std::string path = program.string();
    std::vector<std::string> copy = args;
    std::vector<char*> argv{path.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    // No env inherits the parent's variables, while an empty list starts the child with none.
    std::vector<std::string> envCopy = env ? *env : std::vector<std::string>();
    std::vector<char*> envp;
    for (auto& e : envCopy) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files rather than pipes, so the child cannot block on a full pipe while the parent waits.
    posix_spawn_file_actions_addopen(&actions, 1, (scratch / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, (scratch / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), env ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

RunResult FinishProcess(pid_t pid, const std::filesystem::path& scratch) {
    RunResult r;
    int status = 0;
    // A failed start (pid -1) or a death by signal leaves exitCode at its default.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    r.out = ReadBytes(scratch / "out");
    r.err = ReadBytes(scratch / "err");
    return r;
}

}  // namespace testkit
