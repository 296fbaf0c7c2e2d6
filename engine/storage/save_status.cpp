/*
 * Keeps the run's notices in one growing list, with shown_ as the index of the next one for the
 * screen, and posts a save result only when it flips failing_.
 */
#include "engine/storage/save_status.h"

namespace engine {

void SaveStatus::Post(SaveNotice notice, std::string_view detail) { posted_.push_back({notice, std::string(detail)}); }

std::optional<PostedNotice> SaveStatus::TakeForScreen()
{
    if (shown_ == posted_.size()) return std::nullopt;
    return posted_[shown_++];
}

void SaveStatus::SaveFailed()
{
    if (failing_) return;
    failing_ = true;
    Post(SaveNotice::SavingFails);
}

void SaveStatus::SaveWorked()
{
    if (!failing_) return;
    failing_ = false;
    Post(SaveNotice::SavingWorksAgain);
}

}  // namespace engine
