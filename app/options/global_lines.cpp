// global_lines.cpp - reading and writing the option lines of "globale Daten".
#include "app/options/global_lines.h"

#include "app/options/global_options.h"
#include "app/options/design_code.h"

namespace {

double Positive_Or(double v, double fallback) { return v > 0.0 ? v : fallback; }

// Lines 12 to 16 of the versions 2 to 14.
bool Read_Lines_From_2(FILE* f, int v, GlobalOptions& o) {
    const IterationSettings& t = Iteration_Template();
    int flags = 0, maxit = 0;
    double tol[6] = {};
    if (std::fscanf(f, " %d", &flags) != 1) return false;
    if (std::fscanf(f, " %d%lf%lf%lf%lf%lf%lf", &maxit, &tol[0], &tol[1], &tol[2], &tol[3], &tol[4],
                    &tol[5]) != 7)
        return false;
    o.calcFlags = flags;
    o.iteration = t;
    o.iteration.maxIterations = maxit > 0 ? maxit : 50;
    Set_Displacement_Tolerances(&o.iteration, Positive_Or(tol[0], t.disp_tol[0]),
                                Positive_Or(tol[1], t.disp_tol[3]), Positive_Or(tol[2], t.disp_tol[6]));
    Set_Force_Tolerances(&o.iteration, Positive_Or(tol[3], t.force_tol[0]),
                         Positive_Or(tol[4], t.force_tol[3]), Positive_Or(tol[5], t.force_tol[6]));

    int autodiv = 0, haunch = 0;
    double len = 0, fel = 0, fbuck = 0, fwarp = 0, dist = 0;
    if (std::fscanf(f, " %d%d%lf%lf%lf%lf%lf", &autodiv, &haunch, &len, &fel, &fbuck, &fwarp, &dist) != 7)
        return false;
    o.autoDivision = autodiv;
    o.haunchDivisions = 3;
    o.maxElementLength = 1.0;
    o.elasticLengthFactor = 1.0;
    o.bucklingLengthFactor = 0.5;
    o.warpingLengthFactor = 1.0;
    if (autodiv == 0) {
        if (haunch > 0) o.haunchDivisions = haunch;
        o.maxElementLength = Positive_Or(len, 1.0);
        o.elasticLengthFactor = Positive_Or(fel, 1.0);
        o.bucklingLengthFactor = Positive_Or(fbuck, 0.5);
        o.warpingLengthFactor = Positive_Or(fwarp, 1.0);
    }
    o.maxResultPointDistance = Positive_Or(dist, 0.1);

    CheckOptions& c = o.check;
    if (std::fscanf(f, " %d%d%d%d%d%d%d%d%d", &c.checkMethod, &c.dinNormalStress, &c.dinShearStress,
                    &c.dinEquivalentStress, &c.dinLocalPlasticity, &c.dinEl747, &c.dinEl749, &c.dinEl750,
                    &c.limitCt) != 9)
        return false;
    c.noMomentLimit = 0;
    if (v >= 7 && std::fscanf(f, " %d", &c.noMomentLimit) != 1) return false;
    if (v >= 13) {
        if (std::fscanf(f, " %d%d%lf", &c.tsvThreePlate, &c.noShearIteration, &c.iterationAccuracy) != 3)
            return false;
        c.plasticMethodWord = 3;
        if (v >= 14 && std::fscanf(f, " %d", &c.plasticMethodWord) != 1) return false;
    } else {
        c.tsvThreePlate = 1;
        c.noShearIteration = 0;
        c.iterationAccuracy = 0.001;
        c.plasticMethodWord = 3;
        if (c.checkMethod > 0) c.checkMethod = 3;
    }
    return true;
}

}  // namespace

int Read_Global_Option_Lines(FILE* f, int v, GlobalOptions* opt, int* editor_code,
                             int (*between)(FILE*, void*), void* user) {
    if (!f || !opt || !editor_code) return 1;
    GlobalOptions o = *opt;
    int editor = *editor_code;
    if (v >= 8) {
        int code = 0;
        if (std::fscanf(f, " %d", &code) != 1) return 1;
        o.normId = Design_Code_Number(Design_Code_Of_Number(code));
    }
    if (v >= 5 && between && !between(f, user)) return 1;
    if (v >= 4 && std::fscanf(f, " %d", &editor) != 1) return 1;
    if (v >= 3) {
        if (std::fscanf(f, " %d", &o.gravityChoice) != 1) return 1;
        if (std::fscanf(f, " %lf%lf%lf", &o.gravityVector[0], &o.gravityVector[1], &o.gravityVector[2]) != 3)
            return 1;
    }
    if (v >= 2) {
        if (!Read_Lines_From_2(f, v, o)) return 1;
    } else if (v == 1) {
        int maxit = 0;
        double d = 0, r = 0, n = 0, m = 0;
        if (std::fscanf(f, " %d", &o.calcFlags) != 1) return 1;
        if (std::fscanf(f, " %d", &maxit) != 1) return 1;
        if (std::fscanf(f, " %lf%lf%lf%lf", &d, &r, &n, &m) != 4) return 1;
        const IterationSettings& t = Iteration_Template();
        o.iteration = t;
        o.iteration.maxIterations = maxit > 0 ? maxit : 50;
        Set_Displacement_Tolerances(&o.iteration, Positive_Or(d, t.disp_tol[0]), Positive_Or(r, t.disp_tol[3]),
                                    t.disp_tol[6]);
        Set_Force_Tolerances(&o.iteration, Positive_Or(n, t.force_tol[0]), Positive_Or(m, t.force_tol[3]),
                             t.force_tol[6]);
    } else {
        int i[7];
        double d[5];
        if (std::fscanf(f, " %d%d%d%d%d%d%d", &i[0], &i[1], &i[2], &i[3], &i[4], &i[5], &i[6]) != 7) return 1;
        if (std::fscanf(f, " %lf%lf%lf%lf%lf", &d[0], &d[1], &d[2], &d[3], &d[4]) != 5) return 1;
    }
    *opt = o;
    *editor_code = editor;
    return 0;
}

int Write_Global_Option_Lines(FILE* f, const GlobalOptions* opt, int (*between)(FILE*, void*), void* user) {
    if (!f || !opt) return 1;
    const GlobalOptions& o = *opt;
    const CheckOptions& c = o.check;
    const IterationSettings& it = o.iteration;
    if (std::fprintf(f, "%d\n", Design_Code_Number(Design_Code_Of_Number(o.normId))) < 0) return 1;
    if (between && !between(f, user)) return 1;
    if (std::fprintf(f, "%d\n", Design_Code_Editor_Number(Design_Code_Of_Number(o.normId))) < 0) return 1;
    if (std::fprintf(f, "%d %.6E %.6E %.6E\n", o.gravityChoice, o.gravityVector[0], o.gravityVector[1],
                     o.gravityVector[2]) < 0)
        return 1;
    if (std::fprintf(f, "%d\n", o.calcFlags) < 0) return 1;
    if (std::fprintf(f, "%d %.6E %.6E %.6E %.6E %.6E %.6E\n", it.maxIterations, it.disp_tol[0], it.disp_tol[3],
                     it.disp_tol[6], it.force_tol[0], it.force_tol[3], it.force_tol[6]) < 0)
        return 1;
    if (std::fprintf(f, "%d %d %.6E %.6E %.6E %.6E %.6E\n", o.autoDivision, o.haunchDivisions, o.maxElementLength,
                     o.elasticLengthFactor, o.bucklingLengthFactor, o.warpingLengthFactor,
                     o.maxResultPointDistance) < 0)
        return 1;
    if (std::fprintf(f, "%d %d %d %d %d %d %d %d %d %d\n", c.checkMethod, c.dinNormalStress, c.dinShearStress,
                     c.dinEquivalentStress, c.dinLocalPlasticity, c.dinEl747, c.dinEl749, c.dinEl750, c.limitCt,
                     c.noMomentLimit) < 0)
        return 1;
    if (std::fprintf(f, "%d %d %.6E %d\n", c.tsvThreePlate, c.noShearIteration, c.iterationAccuracy,
                     c.plasticMethodWord) < 0)
        return 1;
    return std::ferror(f) ? 1 : 0;
}
