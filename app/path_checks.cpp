#include "app/path_checks.h"

#include <sstream>
#include <system_error>

#include "app/game_session.h"
#include "engine/storage/atomic_file.h"

namespace app {

namespace {

std::string Quoted(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << path;
    return text.str();
}

// An output file is written through a temporary beside it, so its folder must be there.
std::string MissingFolder(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "its folder " + Quoted(folder) + " does not exist";
    if (!ec && status.type() != std::filesystem::file_type::directory) return Quoted(folder) + " is not a folder";
    return {};
}

PathProblem CheckOutputFile(const char* what, const std::filesystem::path& file)
{
    const std::string refused = std::string("cannot write the ") + what + " to " + Quoted(file) + ": ";
    if (const std::string missing = MissingFolder(file); !missing.empty()) return {kExitBadInput, refused + missing};
    if (const std::error_code ec = engine::CheckReplaceable(file))
        return {OutputRefusedExitCode(ec), refused + ec.message()};
    return {};
}

// The data folder is made when the game first saves; what already stands on
// its path, or on the nearest folder above it that exists, must be a folder.
PathProblem CheckDataFolder(const std::filesystem::path& folder)
{
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        std::error_code ec;
        const auto status = std::filesystem::status(at, ec);
        if (status.type() == std::filesystem::file_type::not_found) {
            if (at == at.parent_path()) break;
            continue;
        }
        if (ec || status.type() == std::filesystem::file_type::directory) break;
        return {kExitBadInput, "cannot use " + Quoted(folder) + " as the data folder: " + Quoted(at) +
                                   " exists and is not a folder"};
    }
    return {};
}

}  // namespace

PathProblem CheckPaths(const Options& options)
{
    for (const auto& [what, file] : {std::pair{"report", &options.report}, std::pair{"screenshot", &options.screenshot}}) {
        if (file->empty()) continue;
        if (PathProblem problem = CheckOutputFile(what, *file); problem.exitCode) return problem;
    }
    return CheckDataFolder(options.dataDir);
}

}  // namespace app
