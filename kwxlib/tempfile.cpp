// tempfile.cpp - temporary files in the TEMP directory and their five slots.
//
// Names are made and the file created in one step (mkstemp), so no other
// process can take the name between its choice and its use.
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "kwxlib/kwxui.h"
#include "kwxlib/workfile.h"
#include "kwxlib/workfile_internal.h"

namespace {

constexpr int kTempSlots = 5;

struct Temp_File_Slot {
  FILE *stream;
  char path[KWX_MAX_PATH + 1];
};

Temp_File_Slot g_slots[kTempSlots] = {};

std::string temp_directory() {
  const char *dir = KWX_Get_Env("TEMP");
  if (!dir || !*dir) dir = std::getenv("TMPDIR");
  if (!dir || !*dir) dir = P_tmpdir;
  std::string d(dir);
  for (char &c : d)
    if (c == '\\') c = '/';
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// Creates the file and answers its descriptor, the path in buffer; -1 on failure.
int create_temp(char *buffer) {
  std::string tmpl = temp_directory() + "/KWXXXXXXX";
  if (tmpl.size() > static_cast<size_t>(KWX_MAX_PATH)) return -1;
  int fd = mkstemp(tmpl.data());
  if (fd < 0) return -1;
  std::memcpy(buffer, tmpl.c_str(), tmpl.size() + 1);
  return fd;
}

}  // namespace

FILE *Create_Temp_Stream(char *buffer, const char *mode) {
  if (!buffer || !mode) return nullptr;
  int fd = create_temp(buffer);
  if (fd < 0) return nullptr;
  FILE *f = fdopen(fd, mode);
  if (!f) {
    close(fd);
    unlink(buffer);
  }
  return f;
}

char *Make_Temp_Name(char *buffer) {
  if (!buffer) return nullptr;
  int fd = create_temp(buffer);
  if (fd < 0) return nullptr;
  close(fd);
  return buffer;
}

FILE *Open_Temp_File(const char *mode) {
  if (!mode) return nullptr;
  for (Temp_File_Slot &slot : g_slots) {
    if (slot.stream) continue;
    int fd = create_temp(slot.path);
    if (fd < 0) return nullptr;
    FILE *f = fdopen(fd, mode);
    if (!f) {
      close(fd);
      unlink(slot.path);
      slot.path[0] = '\0';
      return nullptr;
    }
    slot.stream = f;
    return f;
  }
  return nullptr;
}

int Close_Temp_File(FILE *stream) {
  if (!stream) return 0;
  for (Temp_File_Slot &slot : g_slots) {
    if (slot.stream != stream) continue;
    int rc = std::fclose(stream);
    slot.stream = nullptr;
    std::remove(slot.path);
    slot.path[0] = '\0';
    return rc == 0 ? 1 : 0;
  }
  return 0;
}

void Close_All_Temp_Files(void) {
  for (Temp_File_Slot &slot : g_slots)
    if (slot.stream) Close_Temp_File(slot.stream);
}

char *Get_Temp_Directory(char *buffer, size_t size) {
  if (!buffer) return nullptr;
  const std::string dir = temp_directory();
  if (dir.size() >= size) return nullptr;
  std::memcpy(buffer, dir.c_str(), dir.size() + 1);
  return buffer;
}

int Open_Unnamed_Temp_File(void) {
  const std::string dir = temp_directory();
  int fd = -1;
#ifdef O_TMPFILE
  fd = open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
#endif
  // Without unnamed files: a named one, its name removed at once.
  char path[KWX_MAX_PATH + 1];
  fd = create_temp(path);
  if (fd >= 0) unlink(path);
  return fd;
}
