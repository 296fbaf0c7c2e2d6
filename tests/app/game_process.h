#pragma once
// Runs the built game as its own process, as a player or a tool would, and
// reads or plants preferences in a data folder through SQLite directly.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace game_process {

// Where the game and its content are run from.
struct Install {
    std::string binary = CONCOURSE_BINARY;
    std::string content = CONCOURSE_CONTENT_DIR;
};

// The game headless on the project's content, plus extra arguments.
inline std::vector<std::string> HeadlessArgs(std::vector<std::string> extra, const Install& install = {})
{
    std::vector<std::string> args = {install.binary, "--headless", "--content", install.content};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// The game and its content copied into `folder` where any user may run and
// read them: a run as another user cannot reach a checkout that lies in a
// folder only its owner may enter.
inline Install CopyForAnyUser(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    const Install copy{(folder / "concourse").string(), (folder / "content").string()};
    fs::create_directories(folder);
    fs::copy_file(CONCOURSE_BINARY, copy.binary);
    fs::copy(CONCOURSE_CONTENT_DIR, copy.content, fs::copy_options::recursive);
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec;
    fs::permissions(folder, open);
    fs::permissions(copy.binary, open);
    for (const auto& entry : fs::recursive_directory_iterator(copy.content))
        fs::permissions(entry.path(), entry.is_directory() ? open : open & ~fs::perms::others_exec & ~fs::perms::group_exec);
    fs::permissions(copy.content, open);
    return copy;
}

struct SpawnOptions {
    // Where stderr goes.
    std::filesystem::path errors = "/dev/null";
    // Runs as this user and group when set (needs root).
    std::optional<uid_t> user;
};

inline pid_t Spawn(const std::vector<std::string>& args, const SpawnOptions& options = {})
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int quiet = open("/dev/null", O_WRONLY);
    const int errors = open(options.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(quiet, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    if (options.user && (setgroups(0, nullptr) != 0 || setgid(*options.user) != 0 || setuid(*options.user) != 0))
        _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
}

// The exit code, or -1 when the process was killed.
inline int Wait(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline nlohmann::json ReadJson(const std::filesystem::path& file)
{
    return nlohmann::json::parse(ReadText(file), nullptr, false);
}

// Every stored preference in dataDir as a number (strings read as 0).
inline std::map<std::string, double> StoredPrefs(const std::filesystem::path& dataDir)
{
    std::map<std::string, double> out;
    sqlite3* db = nullptr;
    const std::string file = (dataDir / "prefs.db").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &query, nullptr) == SQLITE_OK) {
            while (sqlite3_step(query) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] = sqlite3_column_double(query, 1);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return out;
}

inline double StoredOr(const std::map<std::string, double>& prefs, const std::string& key, double absent = 0.0)
{
    const auto it = prefs.find(key);
    return it == prefs.end() ? absent : it->second;
}

// Plants a value as the game stores it, in a database the game has made.
inline void StorePref(const std::filesystem::path& dataDir, const std::string& key, const std::string& kind, double value)
{
    std::filesystem::create_directories(dataDir);
    sqlite3* db = nullptr;
    sqlite3_open((dataDir / "prefs.db").string().c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
    if (kind == "int") sqlite3_bind_int64(insert, 3, static_cast<sqlite3_int64>(value));
    else sqlite3_bind_double(insert, 3, value);
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Every entry in a folder with the time it last changed.
inline std::map<std::string, std::filesystem::file_time_type> FolderTimes(const std::filesystem::path& folder)
{
    std::map<std::string, std::filesystem::file_time_type> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        out[entry.path().filename().string()] = entry.last_write_time();
    return out;
}

// Every file in a folder with its bytes.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        out[entry.path().filename().string()] = ReadText(entry.path());
    return out;
}

}  // namespace game_process
