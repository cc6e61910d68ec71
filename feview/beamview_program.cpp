// The program's own road to the beam view: the access record filled from
// the analysis core's result points and the beam's section list, and the
// result list "_ERG.JOX" written while the scene of the calculated beam is
// current.
#include <cstdio>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"
#include "feview/beamview_program.h"
#include "kwxlib/workfile.h"
#include "feview/tabformat.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;

void* memberPoint(int i, double* x, double* r, int* index) { return Member_Result_Point_Section(i, x, r, index); }
void* supportPoint(int i, double* x, double* r, int* index) { return Node_Result_Point_Section(i, x, r, index); }
void* springPoint(int i, double* x, double* r, int* index) { return Spring_Result_Point_Section(i, x, r, index); }
int32_t sectionNumber(void* s) { return s ? static_cast<BeamSection*>(s)->number : -1; }
double sectionStart(void* s) { return s ? static_cast<BeamSection*>(s)->x : -1.0; }
void* nextSection(void* s) { return s ? static_cast<BeamSection*>(s)->next : nullptr; }
int32_t isSection(void* s) { return s ? 1 : 0; }
} // namespace

BeamViewAccess Program_Beam_View_Access(const char* viewName, BeamValueFunction fn)
{
    BeamViewAccess a{};
    a.viewName = viewName;
    a.valueFunction = fn;
    a.pointCount = ClcBrel_Count_PointResults();
    a.pointSection = memberPoint;
    a.sectionNumber = sectionNumber;
    a.sectionStart = sectionStart;
    a.nextSection = nextSection;
    a.isSection = isSection;
    a.tolerance = 0.25e-5;
    a.supportCount = ClcBrel_Count_SupportResults();
    a.supportSection = supportPoint;
    a.springCount = ClcBrel_Count_SpringResults();
    a.springSection = springPoint;
    return a;
}

int Write_Result_List(const char* fileName, const char* viewName, BeamValueFunction fn, BeamViewTableWriter writer,
                      void* argument)
{
    const char* name = fileName ? fileName : "_ERG.JOX";
    // A file named by the caller is its temporary, which it puts in place.
    FILE* file = fileName ? Open_Workfile_Temporary(name, "w") : Open_Workfile(name, "w");
    if (!file) {
        Remove_Workfile(name);
        return -1;
    }
    // The list of a large beam runs to a hundred megabytes and more: it
    // goes to the file in large pieces, not in the stream's few kilobytes.
    std::vector<char> buffer(size_t(1) << 20);
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    if (!Ensure_Table_Definitions()) {
        std::fclose(file);
        Remove_Workfile(name);
        return 0;
    }
    BeamViewAccess access = Program_Beam_View_Access(viewName, fn);
    int result = Write_Beam_View_Tables(file, &access, writer, argument);
    // A file that could not be written whole is a failure, not an empty list.
    if (std::fflush(file) != 0 || std::ferror(file))
        result = -1;
    if (std::fclose(file) != 0)
        result = -1;
    if (result <= 0)
        Remove_Workfile(name);
    return result;
}
