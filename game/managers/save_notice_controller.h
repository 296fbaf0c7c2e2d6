#pragma once
// Shows what the storage layer tells about saving (a folder that cannot be
// written, a save that cannot be read, saving failing and working again) in
// the HUD's message box, each notice once, as soon as the box is free.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/storage/save_status.h"

namespace game {

class SaveNoticeController : public engine::Component {
public:
    // The texts shown so far, oldest first.
    const std::vector<std::string>& shown() const { return shown_; }

    static std::string TextKey(engine::SaveNotice notice);

protected:
    void Update() override;

private:
    std::vector<std::string> shown_;
};

}  // namespace game
