/*
 * Screens a web address and starts the desktop's link handler on it without waiting; the child's
 * pid stays in running_ until Reap finds it finished.
 */
#include "engine/device/link_opener.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace {

// Schemes are case-insensitive: "HTTPS://" is the same address as "https://".
bool StartsWithScheme(std::string_view url, std::string_view scheme)
{
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char s, char u) { return s == std::tolower(static_cast<unsigned char>(u)); });
}

}  // namespace

bool IsOpenableAddress(std::string_view url)
{
    if (!StartsWithScheme(url, "https://") && !StartsWithScheme(url, "http://")) return false;
    // Bytes are compared unsigned, so UTF-8 bytes above 0x7f pass instead of counting as negative.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::vector<std::string> LinkHandlerCommand(const std::string& url) { return {"xdg-open", url}; }

LinkOpener::~LinkOpener() { Reap(); }

bool LinkOpener::Open(const std::string& url)
{
    if (!IsOpenableAddress(url)) return false;
    std::vector<std::string> command = LinkHandlerCommand(url);
    std::vector<char*> argv;
    // argv points into command, whose strings must stay unchanged until the spawn call returns.
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    running_.push_back(pid);
    return true;
}

void LinkOpener::Reap()
{
    // waitpid gives 0 while the child still runs; its pid once finished, or -1 on error, drops the
    // entry.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
