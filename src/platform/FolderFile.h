#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include "platform/Namespace.h"

namespace pelagora::platform {

// Files in the program's own per-user folder, handled as a shared machine
// requires: opened relative to the folder, never through a symbolic link,
// only when they are regular files, created private to the user (0600) and
// replaced whole through a temporary file and a rename. A name that exists
// as a link, FIFO, device or folder is refused with a message on stderr and
// is neither followed nor opened. Each message is said once a run: a full
// disk does not flood stderr.

enum class FolderFileRead {
    Ok,
    Missing,     // no such file: reads as empty
    NotRegular,  // a link, FIFO, device or folder: refused
    Unreadable,  // exists, but cannot be opened or read
    TooLarge,    // larger than the limit: refused
};

// Reads the whole file into out, up to maxSize bytes.
FolderFileRead ReadFolderFile(const std::string& path, std::string& out, size_t maxSize);

// Replaces (or creates) the file with the data. False, with a message on
// stderr, when it cannot be written or the name is not a regular file.
bool WriteFolderFile(const std::string& path, const void* data, size_t size);
// The same, the file's bytes given as pieces one after the other.
bool WriteFolderFile(const std::string& path, std::span<const std::string_view> pieces);

// Reads the whole file as the user gave it: symbolic links are followed, but
// it must be a regular file, and it is opened without blocking (a FIFO cannot
// stall the program). For files the program only ever reads.
FolderFileRead ReadLinkedFile(const std::string& path, std::string& out, size_t maxSize);

// For tests: called before each step of WriteFolderFile that changes the disk
// (the temporary file's creation, each write, its close, the rename), with
// the step's number from 1. Empty for none.
void SetFolderFileWriteHook(void (*hook)(int step));

// Removes the temporary files that writes of processes now ended left in the
// folder (".NAME.PID.N.tmp", as WriteFolderFile names them): a write killed
// before its rename leaves one for good. A file of a process that still runs
// is left alone, as is every name not of that form and anything that is not a
// regular file. Answers how many were removed.
int RemoveStaleWriteFiles(const std::string& folder);

// Removes the file if it is a regular file or a link (the link itself, never
// what it points to).
void RemoveFolderFile(const std::string& path);

}  // namespace pelagora::platform
