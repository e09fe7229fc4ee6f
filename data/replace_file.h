#pragma once
// Replacing a file's contents so that a failed or interrupted write never
// leaves a half-written file: the bytes go to a temporary file beside the
// target, which is then renamed over it.
#include <filesystem>
#include <string_view>

namespace velmora {

// The temporary file replace_file() writes before it replaces `path`.
std::filesystem::path temporary_path(const std::filesystem::path& path);

// False when the file could not be written; `path` is then as it was and the
// temporary file is gone.
bool replace_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace velmora
