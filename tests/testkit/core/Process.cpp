/*
 * Runs a program as a child process and collects its exit code and output, with helpers for
 * temporary folders, raw file bytes and the child's environment. The child writes its output into
 * files in a scratch folder, which are read back after it has ended. Starting and finishing are
 * separate calls, so a test can act on the running child in between; both must be given the same
 * scratch folder.
 */
#include "testkit/core/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

extern char** environ;

namespace testkit {

std::filesystem::path MakeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the X characters in place, so afterwards the pattern holds the real path.
    // An empty path reports failure.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

TempFolder::TempFolder(const std::string& prefix) : path_(MakeTempDir(prefix)) {
    // Stops the run at once, so no test goes on with an empty folder path.
    if (path_.empty()) std::abort();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened reads as an empty string.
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
    // The binary is looked for one folder above the one holding the running executable:
    // /b/tests/unit gives /b/starhold.
    return ec ? std::filesystem::path() : self.parent_path().parent_path() / "starhold";
}

// The display variables are dropped only from the inherited entries; one passed in extra still
// reaches the result.
std::vector<std::string> HeadlessEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("SDL_VIDEODRIVER=", 0) == 0)
            continue;
        // An entry given by the caller replaces the inherited one.
        std::string key = entry.substr(0, entry.find('=') + 1);
        // The key keeps its equals sign, so an extra HOME=/x replaces HOME=/root but leaves
        // HOMEDIR=/y alone.
        bool replaced = false;
        for (const std::string& x : extra) replaced = replaced || x.rfind(key, 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

namespace {

// Gives the child's pid, or -1 when the pipe or the spawn fails. Without env the child inherits
// this process's environment; an empty list gives it an empty one.
pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& scratch, const std::optional<std::vector<std::string>>& env,
            bool closedOutput) {
    int pipeEnds[2] = {-1, -1};
    if (closedOutput && pipe(pipeEnds) != 0) return -1;
    std::string path = program.string();
    // The spawn call wants null-terminated arrays of mutable char pointers. They point into these
    // copies, which must stay alive and unchanged until it returns.
    std::vector<std::string> copy = args;
    std::vector<char*> argv{path.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopy = env ? *env : std::vector<std::string>();
    std::vector<char*> envp;
    for (auto& e : envCopy) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (closedOutput) {
        // The file actions run in the child in the order added: the write end becomes stdout
        // first, then both original descriptors close. Were the read end left open there, the
        // child would count as a reader of its own pipe.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, (scratch / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    posix_spawn_file_actions_addopen(&actions, 2, (scratch / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The program starts as from a shell, with the stop signals at their defaults and none blocked, so
    // a test sees what the program itself does with them, not what the test runner set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across an exec, so they have to be put back to default
    // explicitly.
    for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGPIPE}) sigaddset(&defaults, sig);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    // The two signal sets above take effect only with these flags.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno, and takes the path as given,
    // without a PATH search.
    int rc = posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), env ? envp.data() : environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (closedOutput) {
        // The only reader goes before the program writes anything.
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::error_code ec;
        // Clears output left by an earlier run in the same folder, so that it is not read back as
        // this child's.
        std::filesystem::remove(scratch / "out", ec);
    }
    return rc == 0 ? pid : -1;
}

}  // namespace

pid_t StartProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch, const std::optional<std::vector<std::string>>& env) {
    return Spawn(program, args, scratch, env, false);
}

pid_t StartProcessWithClosedOutput(const std::filesystem::path& program, const std::vector<std::string>& args,
                                   const std::filesystem::path& scratch,
                                   const std::optional<std::vector<std::string>>& env) {
    return Spawn(program, args, scratch, env, true);
}

RunResult FinishProcess(pid_t pid, const std::filesystem::path& scratch) {
    RunResult r;
    int status = 0;
    // Blocks until the child ends, so the files are complete when read. The pid check matters
    // because waitpid(-1) would wait for any child. After a failed start or a death by signal,
    // exitCode keeps its initial value.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    r.out = ReadBytes(scratch / "out");
    r.err = ReadBytes(scratch / "err");
    return r;
}

}  // namespace testkit
