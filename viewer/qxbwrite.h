// qxbwrite.h - writing one of the component's work files safely: the text
// goes to "<name>.tmp" beside it, which is renamed over the old file only
// when it was written without error, and removed otherwise.
#pragma once

#include <cstdio>

#include "kwxlib/workfile.h"
#include "platform/own_file.h"

// A work file written to "<name>.tmp" beside it and renamed when complete.
struct QxbWorkWriter {
    char path[KWX_MAX_PATH + 1];
    char temp[KWX_MAX_PATH + 8];
    FILE *file = nullptr;

    bool open(const char *name)
    {
        const char *full = Workfile_Name(name);
        if (!full)
            return false;
        std::snprintf(path, sizeof path, "%s", full);
        std::snprintf(temp, sizeof temp, "%s.tmp", full);
        file = Open_Own_Temporary(temp, "w");
        return file != nullptr;
    }
    // Closes the file; renames it over the old one when it was written
    // without error, else removes it.  True when renamed.
    bool finish(bool ok)
    {
        if (!file)
            return false;
        ok = ok && !std::ferror(file);
        ok = std::fclose(file) == 0 && ok;
        file = nullptr;
        if (ok && Put_Own_File_In_Place(temp, path) == 0)
            return true;
        Remove_Own_Temporary(temp);
        return false;
    }
    ~QxbWorkWriter()
    {
        if (file)
            finish(false);
    }
};

