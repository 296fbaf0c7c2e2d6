#pragma once
// What the game asks of the device it runs on: version, frame pacing, the
// debug log, system language, internet reachability and opening links.
//
// Headless by default: answers are whatever tests (or the front-end) set,
// and opened links are only recorded. The windowed front-end installs a URL
// handler that really opens them. An address the link handler would refuse
// (see IsOpenableAddress) is logged as refused and neither recorded nor handed on.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

class Device : public Service {
public:
    // -1 lets the platform choose, as does a vSync count above 0.
    static constexpr int kPlatformFrameRate = -1;
    static constexpr size_t kLogLinesKept = 64;

    explicit Device(Engine& engine) : Service(engine) {}

    const std::string& appVersion() const { return appVersion_; }
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // 0 turns vSync off; otherwise frames wait for that many vertical blanks.
    int vSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }

    bool logEnabled() const { return logEnabled_; }
    void SetLogEnabled(bool enabled) { logEnabled_ = enabled; }
    // Writes a line to stderr while the log is enabled; nothing otherwise.
    void Log(std::string_view line);
    // The latest lines written, oldest first.
    const std::deque<std::string>& recentLog() const { return recentLog_; }

    const std::string& systemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }

    Reachability reachability() const { return reachability_; }
    void SetReachability(Reachability reachability) { reachability_ = reachability; }

    // Records an openable address and passes it to the installed handler, if any.
    void OpenUrl(std::string url);
    // The addresses handed on, oldest first.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void SetUrlHandler(std::function<void(const std::string&)> handler) { urlHandler_ = std::move(handler); }

private:
    std::string appVersion_ = CONCOURSE_VERSION;
    int targetFrameRate_ = kPlatformFrameRate;
    int vSyncCount_ = 1;
    bool logEnabled_ = true;
    std::deque<std::string> recentLog_;
    std::string systemLanguage_ = "English";
    Reachability reachability_ = Reachability::LocalNetwork;
    std::vector<std::string> openedUrls_;
    std::function<void(const std::string&)> urlHandler_;
};

}  // namespace engine
