/*
 * Keeps a bounded copy of logged lines and records accepted links before handing them on.
 */
#include "engine/device/device.h"

#include <iostream>

#include "engine/device/link_opener.h"

namespace engine {

void Device::Log(std::string_view line)
{
    if (!logEnabled_) return;
    std::cerr << line << '\n';
    // Makes room before adding, so a 65th line drops the first.
    if (recentLog_.size() == kLogLinesKept) recentLog_.pop_front();
    recentLog_.emplace_back(line);
}

void Device::OpenUrl(std::string url)
{
    if (!IsOpenableAddress(url)) {
        Log("Refused to open the address \"" + url + "\": only web addresses without blanks are opened");
        return;
    }
    openedUrls_.push_back(url);
    if (urlHandler_) urlHandler_(url);
}

}  // namespace engine
