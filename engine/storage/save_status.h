#pragma once
// What the player is told about saving. The storage layer writes each
// message to the log and posts it here once; the game shows each posted
// notice on screen once, and the headless report lists them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace engine {

enum class SaveNotice {
    // The data folder cannot be written: this run's progress is not kept.
    NotSavedThisRun,
    // A save file could not be read; detail names it. Its part of the game
    // starts fresh and the file is left as it is, unsaved, for the run.
    FileUnreadable,
    // Saving failed (a full disk): the last saved progress is kept, and
    // saving goes on being tried.
    SavingFails,
    // Saving works again after failing.
    SavingWorksAgain,
};

struct PostedNotice {
    SaveNotice notice;
    std::string detail;
};

class SaveStatus : public Service {
public:
    explicit SaveStatus(Engine& engine) : Service(engine) {}

    void Post(SaveNotice notice, std::string_view detail = {});
    // The oldest notice the screen has not shown yet.
    std::optional<PostedNotice> TakeForScreen();
    // Every notice of the run, oldest first.
    const std::vector<PostedNotice>& posted() const { return posted_; }

    // Saving failed and has not worked since. Posts SavingFails when it starts.
    void SaveFailed();
    // Posts SavingWorksAgain when saving had failed.
    void SaveWorked();
    bool failing() const { return failing_; }

private:
    std::vector<PostedNotice> posted_;
    size_t shown_ = 0;
    bool failing_ = false;
};

}  // namespace engine
