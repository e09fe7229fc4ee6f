/*
 * Writes the bytes to the target's name plus ".tmp" in the same folder, then renames that file
 * over the target. On any failure the temporary file is removed, so the target keeps its old
 * contents.
 */
#include "data/replace_file.h"

#include <fstream>
#include <system_error>

namespace velmora {

std::filesystem::path temporary_path(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool replace_file(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = temporary_path(path);
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check flushes the stream, so a write that fails while closing also
        // counts as failed.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace velmora
