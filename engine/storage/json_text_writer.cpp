/*
 * Each call clears and refills the one string that the serializer was bound to at construction.
 */
#include "engine/storage/json_text_writer.h"

namespace engine {

JsonTextWriter::JsonTextWriter(unsigned indent)
    : indent_(indent),
      serializer_(std::make_unique<Serializer>(
          std::make_shared<nlohmann::detail::output_string_adapter<char, std::string>>(text_), ' '))
{
}

JsonTextWriter::~JsonTextWriter() = default;

std::string_view JsonTextWriter::Text(const nlohmann::ordered_json& tree)
{
    text_.clear();
    // The flags ask for indented output and leave non-ASCII characters unescaped.
    serializer_->dump(tree, true, false, indent_);
    text_.push_back('\n');
    return text_;
}

}  // namespace engine
