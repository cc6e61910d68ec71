// Files as the UI runtime offers them: directory search with wildcards,
// copying and removing, and the path form of this system.
//
// Paths: a backslash in a path is read as the separator '/', and every part
// of a path that does not exist as written is looked up case-insensitively
// in its directory (the names come from a file system that ignored case).
// Wildcard searches match names case-insensitively; "*.*" matches every name.
#pragma once
#include <string>

// The path with '/' separators and each existing part in its stored spelling.
std::string KWXNativePath(const char* path);

// Directory search.  The record's first field points to the name found
// (without directory); the search keeps its state in the record.
struct DOSFindRecord {
  const char* name;
  long long size;
  int is_directory;
  void* state;
};
// 0 when a file (not a directory) matching the pattern was found, else nonzero.
int DOSFindFirstFile(const char* pattern, DOSFindRecord* record);
// The same for directories ("." and ".." are left out).
int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record);
// 0 when one more was found, nonzero at the end.
int DOSFindNext(DOSFindRecord* record);
// Ends the search and frees its state; harmless on an ended or empty search.
void DOSFindClose(DOSFindRecord* record);

// Copies a file (through a temporary file beside the target, renamed over
// it); with fail_if_exists nonzero an existing target is left alone and the
// copy fails.  Nonzero on success.
int KWXCopyFile(const char* source, const char* target, int fail_if_exists);
// Removes a file (never a folder); nonzero on success.
int KWXRemoveFile(const char* path);
