/*
 * Reads a file into a string and parses it as JSON, turning each expected failure into text in an
 * error string. ReadJsonFile chains the two steps: ReadTextFile examines the path before opening
 * it, and ParseJsonText sees the text only if that succeeded.
 */
#include "engine/content/json_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Closes the file on each return path of ReadTextFile. unique_ptr does not call it for null, so a
// failed fopen is fine.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// nlohmann's text without its "[json.exception.parse_error.101] parse error at " prefix.
std::string SyntaxError(const nlohmann::json::exception& e)
{
    std::string what = e.what();
    const size_t at = what.find(" at line ");
    if (at != std::string::npos) return what.substr(at + 4);
    const size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // A missing path can show up as an error code or as a not-found status, and both give "no such
    // file". Other errors keep the system's text.
    if (ec || !std::filesystem::exists(status)) {
        error = ec && ec != std::errc::no_such_file_or_directory ? ec.message() : "no such file";
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        error = "a folder, not a file";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The limit is checked before the buffer is allocated. A file of exactly 64 MB still passes.
    if (size > kMaxJsonFileBytes) {
        error = "larger than " + std::to_string(kMaxJsonFileBytes >> 20) + " MB";
        return false;
    }
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    text.assign(static_cast<size_t>(size), '\0');
    const size_t read = std::fread(text.data(), 1, text.size(), in.get());
    if (std::ferror(in.get())) {
        error = std::strerror(errno);
        return false;
    }
    // The file may have shrunk since its size was taken, so the unread zero bytes are cut off.
    text.resize(read);
    return true;
}

JsonText ParseJsonText(const std::string& text)
{
    JsonText result;
    try {
        result.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number too large for a double (reported as out of range).
        result.error = "not valid JSON: " + SyntaxError(e);
    }
    // After a failure value is still null, but the text "null" also parses to null, so callers
    // have to test error.
    return result;
}

JsonText ReadJsonFile(const std::filesystem::path& file)
{
    std::string text;
    JsonText result;
    if (!ReadTextFile(file, text, result.error)) return result;
    return ParseJsonText(text);
}

}  // namespace engine
