#pragma once
// Turns a JSON tree into indented text in a buffer it keeps, exactly as
// dump(indent) followed by a newline would. A save written again and again
// then costs no heap allocation once the buffer has grown to the file's
// size: dump builds a fresh string, output adapter and indent string at every
// call. Not copyable: the serializer writes into this writer's own buffer.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class JsonTextWriter {
public:
    explicit JsonTextWriter(unsigned indent);
    ~JsonTextWriter();
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    // Valid until the next call. Throws nlohmann::json::type_error on text
    // that is not UTF-8, as dump does.
    std::string_view Text(const nlohmann::ordered_json& tree);

private:
    using Serializer = nlohmann::detail::serializer<nlohmann::ordered_json>;

    unsigned indent_;
    std::string text_;
    std::unique_ptr<Serializer> serializer_;
};

}  // namespace engine
