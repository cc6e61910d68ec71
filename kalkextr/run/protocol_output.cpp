// protocol_output.cpp - temporary file, rename and failure report of the
// check run's final files (see the header).
#include "kalkextr/run/protocol_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "kwxlib/kwxui.h"
#include "kwxlib/workfile.h"

namespace {

std::vector<std::string> g_lost;  // names of the final files lost in this run

}  // namespace

void Note_Protocol_Output_Lost(const char* name)
{
    if (name && !Protocol_Output_Lost(name)) g_lost.emplace_back(name);
}

bool Protocol_Output_Lost(const char* name)
{
    return name && std::find(g_lost.begin(), g_lost.end(), name) != g_lost.end();
}

void Forget_Lost_Protocol_Outputs() { g_lost.clear(); }

bool Open_Protocol_Output(ProtocolOutput& out, const char* name, const char* what, bool append)
{
    out.name = name;
    out.what = what;
    out.temp = std::string(name) + ".~tmp";
    out.error = 0;
    errno = 0;
    out.file = Open_Workfile_Temporary(out.temp.c_str(), "wb");
    out.ok = out.file != nullptr;
    if (!out.ok) {
        out.error = errno;
        return false;
    }
    if (append)
        if (FILE* old = Open_Workfile(name, "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, old)) > 0)
                if (std::fwrite(buf, 1, n, out.file) != n) {
                    Protocol_Output_Failed(out);
                    break;
                }
            if (std::ferror(old)) Protocol_Output_Failed(out);
            std::fclose(old);
        }
    return out.ok;
}

void Protocol_Output_Failed(ProtocolOutput& out)
{
    if (out.ok && !out.error) out.error = errno;
    out.ok = false;
}

bool Protocol_Source_Whole(FILE* source)
{
    if (!source) return true;
    errno = 0;
    return std::fflush(source) == 0 && !std::ferror(source);
}

int Finish_Protocol_Output(ProtocolOutput& out)
{
    if (out.file) {
        errno = 0;
        if (std::fflush(out.file) != 0 || std::ferror(out.file)) Protocol_Output_Failed(out);
        errno = 0;
        if (std::fclose(out.file) != 0) Protocol_Output_Failed(out);
        out.file = nullptr;
    }
    errno = 0;
    if (out.ok && !Rename_Workfile(out.temp.c_str(), out.name)) Protocol_Output_Failed(out);
    if (out.ok) return 1;
    Remove_Workfile(out.temp.c_str());
    // A file of an earlier run would pass for this run's.
    Remove_Workfile(out.name);
    KWX_Print_Message("%s %s !!!\n%s", out.what, out.name, out.error > 0 ? std::strerror(out.error) : "");
    Note_Workfile_Write_Failure();
    Note_Protocol_Output_Lost(out.name);
    return 0;
}
