#pragma once
#include <string>
#include "platform/Namespace.h"

namespace pelagora::platform {

// A file name's bytes as text to show: UTF-8 names as they are; any other
// name read in the file system's encoding (G_FILENAME_ENCODING's first entry,
// "@locale" or G_BROKEN_FILENAMES for the locale's, else UTF-8), each byte
// that does not fit shown as U+FFFD. Only for showing: the bytes themselves
// stay the file's name.
std::string DisplayFileName(const std::string& bytes);

// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(const std::string& bytes);

}  // namespace pelagora::platform
