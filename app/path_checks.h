#pragma once
// The run's paths, checked before anything plays or is written, so a run
// that could not keep its results is refused at once rather than after it
// has played.
#include <string>

#include "app/options.h"

namespace app {

struct PathProblem {
    // 0 when every path may be used.
    int exitCode = 0;
    std::string message;
};

// Refuses a report or screenshot path held by anything but a regular file or
// in a folder that does not exist, and a data folder that is a file (or lies
// under one). Bad paths give exit code 2, like a bad option.
PathProblem CheckPaths(const Options& options);

}  // namespace app
