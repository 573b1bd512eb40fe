#pragma once
#include <string>
#include "assets/Namespace.h"

namespace pelagora::assets {

// The program's pictures and sound are carried as stored "RCAD" resources. At
// start each is written into the temporary folder as <base>.ad and turned back
// into <base>.bmp (<base>.wav for "Music").

// Path of the stored copy: folder + base + ".ad".
std::string StoredAssetPath(const std::string& folder, const std::string& baseName);
// Path of the converted file: ".wav" when the base name is exactly "Music", else ".bmp".
std::string ConvertedAssetPath(const std::string& folder, const std::string& baseName);

// Writes the resource into the folder and converts it. 1 when both files were made
// by this call; 0 when the program holds no such resource (nothing is written) or a
// file could not be written (reported on stderr; nothing of this call is left).
int ExtractAssetResource(int resourceId, std::string folder, std::string baseName);

// Converts the stored copy into the BMP or WAV file: byte n (from 1) plus key entry
// n mod 50. False, with the reason on stderr, when a file cannot be opened or written.
bool ConvertAssetFile(const std::string& folder, const std::string& baseName);

// Removes the file; a missing file is no error.
void DeleteTempFile(const std::string& path);

}  // namespace pelagora::assets
