#pragma once
// The bytes of a data file as they stood at one moment. Users open files
// that another program is still writing (a spreadsheet saving, a logger
// appending): a read that overlaps a change could mix two versions or stop
// mid-row without a word, so such a read is tried again and, if the file
// keeps changing, refused.
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// Throws DataFileError (data/data_file.h) naming the file by `file_name`
// when it is missing, unreadable, a folder or anything but a regular file,
// or changed under every attempt to read it.
std::string data_file_bytes(const std::filesystem::path& path, std::string_view file_name);

}  // namespace velmora
