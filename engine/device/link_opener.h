#pragma once
// Opens web addresses with the desktop's link handler (xdg-open). The
// address is handed over as one argument of a spawned program, never
// through a shell, so nothing in it is ever run as a command.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

// Only http and https addresses (the scheme in any case) without blanks or
// control characters are opened.
bool IsOpenableAddress(std::string_view url);
// The program and its arguments for `url`.
std::vector<std::string> LinkHandlerCommand(const std::string& url);

class LinkOpener {
public:
    LinkOpener() = default;
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // False when the address is refused or the handler could not be started.
    bool Open(const std::string& url);
    // Collects handlers that have finished; call now and then.
    void Reap();

private:
    std::vector<pid_t> running_;
};

}  // namespace engine
