#include "engine/device/device.h"

#include <iostream>

namespace engine {

void Device::Log(std::string_view line)
{
    if (!logEnabled_) return;
    std::cerr << line << '\n';
    if (recentLog_.size() == kLogLinesKept) recentLog_.pop_front();
    recentLog_.emplace_back(line);
}

void Device::OpenUrl(std::string url)
{
    openedUrls_.push_back(url);
    if (urlHandler_) urlHandler_(url);
}

}  // namespace engine
