// check_export.cpp - the export entries of the two check runs.  Each of the
// four entry families (member and support, load case and combination) keeps
// one keyed parameter set for the life of the process; every entry overwrites
// its keys and values before it is written.
#include "app/checkrun/check_export.h"

#include "app/checkrun/check_run.h"
#include "brellib/loads/loadutil.h"
#include "kalkextr/run/detailpts.h"
#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/run/pointsect.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kwxlib/kwxexport.h"
#include "kwxlib/kwxtext.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

struct Family {
    KWXExportParam param;
    bool ready;
    int type;  // key 1: 3 member, 4 support
};

Family g_member_lf{{}, false, 3}, g_member_comb{{}, false, 3};
Family g_support_lf{{}, false, 4}, g_support_comb{{}, false, 4};

bool prepare(Family& f)
{
    if (f.ready) return true;
    Init_KWXExportParam(&f.param);
    if (!Resize_KWXExportParam(&f.param, 1, 13, 2)) return false;
    f.param.keys[1] = f.type;
    f.ready = true;
    return true;
}

const int kSource[12] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12};
const int kTarget[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

bool set_values(KWXExportParam& p, int flags, const double* values, const char* s0, const char* s1)
{
    const int ints[1] = {flags};
    const int izero[1] = {0};
    const char* const strings[2] = {s0, s1};
    const int ssrc[2] = {0, 1};
    if (!Set_KWXParamList_Values(&p.list, ints, izero, 1, izero, values, kSource, 12, kTarget, strings, ssrc, 2,
                                 ssrc))
        return false;
    return true;
}

const char* const kMemberNames[20] = {"ul", "um", "un", "vl", "vm", "vn", nullptr, "N", "V\xC1", "V\xD3",
                                      "T",  "M\xC1", "M\xD3", nullptr, nullptr, nullptr,
                                      "\xE5" "1", "\xE5" "2", "\xE5" "3", "\xE5" "4"};
const int kMemberKeys[20] = {0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11, -1, -1, -1, 13, 14, 12, 15};
const char* const kSupportNames[14] = {"uX", "uY", "uZ", "vX", "vY", "vZ", nullptr,
                                       "APX", "APY", "APZ", "AMX", "AMY", "AMZ", nullptr};

bool protocol_point(int point, int part)
{
    if (!Get_Nachweis_Protocol()) return false;
    const int id = Get_Point_Export_Id(point);
    if (id < 0) return false;
    Begin_Nachweis_Protocol_Section(id, part, 100);
    return true;
}

float float_at(const unsigned char* g, int offset)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(g[offset + i]) << (8 * i);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

void cos_sin(double a, double* c, double* s)
{
    if (a == 0.0) {
        *c = 1.0;
        *s = 0.0;
    } else {
        *c = std::cos(a);
        *s = std::sin(a);
    }
}

int combination(Family& f, FILE* file, int point, int kind, int level_id, int index, int side,
                const double* values, const ExtrInfoCell* cell, int flags, double extra, bool member)
{
    int key4 = index;
    const char* name = nullptr;
    if (side >= 0) key4 = member ? Member_Export_Row_Key(index, &name) : Support_Export_Row_Key(index, &name);
    if (!file || key4 < 0 || !values) return 0;
    if (!prepare(f)) return 0;
    char governing[100] = "";
    if (cell) ExtrInfo_Format_Text(governing, sizeof governing, cell, 0, nullptr);
    char label[64];
    if (side < 0)
        std::snprintf(label, sizeof label, "LK %d", index);
    else
        std::snprintf(label, sizeof label, "%3s %s", side == 1 ? "max" : "min", name);
    KWXExportParam& p = f.param;
    p.keys[0] = member ? Get_Point_Number(point) : Get_Node_Number(point);
    p.keys[2] = level_id;
    p.keys[3] = kind;
    p.keys[4] = key4;
    p.keys[5] = side;
    p.keys[6] = member ? 2 : 3;
    if (!set_values(p, flags, values, governing, label)) return 0;
    p.list.doubles[12] = member ? 0.0 : extra;
    if (member) Transfer_Torsion_To_Shear_Centre(point, &p.list.doubles[9], &p.list.doubles[7], &p.list.doubles[8]);
    return Write_KWXExportParam(file, &p);
}

int loadcase(Family& f, FILE* file, int point, const Lastfall* lf, const double* values, bool member)
{
    if (!file || !lf || !values) return 0;
    if (!prepare(f)) return 0;
    KWXExportParam& p = f.param;
    p.keys[0] = Get_Point_Number(point);
    p.keys[2] = lf->header.id;
    p.keys[3] = Is_Imperfection_Case(lf) ? 2 : 1;
    p.keys[6] = member ? 0 : 1;
    if (!set_values(p, 0, values, "", "")) return 0;
    p.list.doubles[12] = 0.0;
    if (member) Transfer_Torsion_To_Shear_Centre(point, &p.list.doubles[9], &p.list.doubles[7], &p.list.doubles[8]);
    return Write_KWXExportParam(file, &p) ? 1 : 0;
}

}  // namespace

int Member_Export_Row_Key(int row, const char** name)
{
    if (row < 0 || row >= 20) return -1;
    if (name) *name = kMemberNames[row];
    return kMemberKeys[row];
}

int Support_Export_Row_Key(int row, const char** name)
{
    if (row < 0 || row >= 14 || !kSupportNames[row]) return -1;
    if (name) *name = kSupportNames[row];
    return row < 6 ? row : row - 1;
}

int Member_Loadcase_Export(FILE* file, int, int point, const Lastfall* lf, const double* values)
{
    return loadcase(g_member_lf, file, point, lf, values, true);
}

int Support_Loadcase_Export(FILE* file, int, int point, const Lastfall* lf, const double* values)
{
    return loadcase(g_support_lf, file, point, lf, values, false);
}

int Member_Combination_Export(FILE* file, int point, int kind, int level_id, int index, int side,
                              const double* values, const ExtrInfoCell* cell, int flags)
{
    return combination(g_member_comb, file, point, kind, level_id, index, side, values, cell, flags, 0.0, true);
}

int Support_Combination_Export(FILE* file, int point, int kind, int level_id, int index, int side,
                               const double* values, const ExtrInfoCell* cell, int flags, double extra)
{
    return combination(g_support_comb, file, point, kind, level_id, index, side, values, cell, flags, extra,
                       false);
}

int Collective_Situation_Flags(const Lastkollektiv* lk)
{
    // The collective's item value in the current result view of the check
    // run with the collective's own design-situation bits.
    return lk ? Lookup_Check_Item_Value(lk->header.number, lk->header.id) | (lk->header.type & 0x300000) : 0;
}

int Extremisation_Situation_Flags(const Extremierung* ex) { return ex ? ex->header.type & 0x300000 : 0; }

int Member_Export_Row_Filter(int point, int row, int mode, const Extremierung* ex)
{
    if (mode != 2) return 0;
    if (row >= 7 && row <= 12) return 1;
    if (row < 16 || row > 19 || !ex || !ex->nachweis) return 0;
    const int t = Get_Nachweis_Typ(ex->nachweis);
    if (t != 11 && t != 12 && t != 13 && t != 211 && t != 212 && t != 213) return 0;
    void *s = nullptr, *v = nullptr, *x = nullptr;
    Get_Point_Section_Data_Stored(Extr_Run_Context()->points.first + point, &s, &v, &x);
    return s && static_cast<const CalcSection*>(s)->role == 2 ? 1 : 0;
}

int Member_Collective_Exports(int point, const double* values, const Lastkollektiv* lk, const ExtrInfoCell* cell)
{
    if (!lk || !protocol_point(point, 0)) return 0;
    return Member_Combination_Export(Get_Nachweis_Protocol(), point, lk->gruppe ? 6 : 5, lk->header.id,
                                     lk->header.number, -1, values, cell, Collective_Situation_Flags(lk));
}

int Member_Extremisation_Exports(int point, int row, int side, const double* values, const Extremierung* ex,
                                 const ExtrInfoCell* cell)
{
    if (!ex || !Member_Export_Row_Filter(point, row, 2, ex) || !protocol_point(point, 0)) return 0;
    return Member_Combination_Export(Get_Nachweis_Protocol(), point, ex->parent ? 10 : 4, ex->header.id, row,
                                     side, values, cell, Extremisation_Situation_Flags(ex));
}

int Support_Collective_Exports(int point, const double* values, const Lastkollektiv* lk, const ExtrInfoCell* cell)
{
    if (!lk || !protocol_point(point, 1)) return 0;
    return Support_Combination_Export(Get_Nachweis_Protocol(), point, lk->gruppe ? 6 : 5, lk->header.id,
                                      lk->header.number, -1, values, cell, Collective_Situation_Flags(lk), 0.0);
}

int Support_Extremisation_Exports(int point, int row, int side, const double* values, const Extremierung* ex,
                                  const ExtrInfoCell* cell)
{
    if (!ex || row < 7 || row > 12 || !protocol_point(point, 1)) return 0;
    return Support_Combination_Export(Get_Nachweis_Protocol(), point, ex->parent ? 10 : 4, ex->header.id, row,
                                      side, values, cell, Extremisation_Situation_Flags(ex), 0.0);
}

double Torsion_At_Shear_Centre(double T, double V1, double V2, double y_S, double z_S, double y_M, double z_M,
                               double alpha)
{
    const double dy = (y_M - y_S) * 0.01, dz = (z_M - z_S) * 0.01;
    double P = dy, Q = dz;
    if (alpha != 0.0) {
        P = dy * std::cos(alpha) + dz * std::sin(alpha);
        Q = dz * std::cos(alpha) - dy * std::sin(alpha);
    }
    return T + P * V2 - Q * V1;
}

void Transfer_Torsion_To_Shear_Centre(int point, double* T, double* V1, double* V2)
{
    if (!T || !V1 || !V2) return;
    void *s = nullptr, *v = nullptr, *x = nullptr;
    if (!Get_Point_Section_Data_Stored(Extr_Run_Context()->points.first + point, &s, &v, &x) || !s) return;
    Get_Profil_Linienmodell(static_cast<const CalcSection*>(s), static_cast<const char*>(x),
                            static_cast<const CalcSectionValues*>(v), 1, nullptr, nullptr);
    const Linienmodell* lm = Get_Linienmodell();
    *T = Torsion_At_Shear_Centre(*T, *V1, *V2, lm->y_S, lm->z_S, lm->y_M, lm->z_M, lm->alpha);
}

void Member_Local_Axes(double L, double dy, double dz, double psi_deg, double* m)
{
    double ex[3], ey[3], ez[3];
    const double c = 6.123233995736766e-17;
    if (L * L + dy * dy <= 0.0) {
        const double s = dz >= 0.0 ? 1.0 : -1.0;
        ex[0] = c, ex[1] = 0, ex[2] = s;
        ey[0] = 0, ey[1] = 1, ey[2] = 0;
        ez[0] = -s, ez[1] = 0, ez[2] = c;
    } else {
        double cb, sb, cg, sg;
        cos_sin(std::atan2(dy, L), &cb, &sb);
        cos_sin(std::atan2(dz, std::sqrt(L * L + dy * dy)), &cg, &sg);
        ex[0] = cb * cg, ex[1] = sb * cg, ex[2] = sg;
        ey[0] = -sb, ey[1] = cb, ey[2] = 0;
        ez[0] = -cb * sg, ez[1] = -sb * sg, ez[2] = cg;
    }
    const double psi = psi_deg * 0.017453292519943295;
    if (psi != 0.0) {
        const double cp = std::cos(psi), sp = std::sin(psi);
        for (int k = 0; k < 3; ++k) {
            const double y = ey[k], z = ez[k];
            ey[k] = cp * y + sp * z;
            ez[k] = cp * z - sp * y;
        }
    }
    for (int r = 0; r < 3; ++r) {
        m[3 * r + 0] = ex[r];
        m[3 * r + 1] = ey[r];
        m[3 * r + 2] = ez[r];
    }
}

int Member_Export_Object_Attributes(int point, KWXExportObject* o)
{
    const PointRecord* r = Find_Point_Record(point);
    const auto* g = static_cast<const unsigned char*>(Get_Point_User_Data(point));
    int result = 0;
    if (o && g && o->list.ints && o->list.doubles && o->list.intCount > 1 && o->list.doubleCount >= 16) {
        o->list.ints[1] = 3;
        double* d = o->list.doubles;
        d[1] = float_at(g, 16);
        d[2] = float_at(g, 20);
        d[3] = float_at(g, 24);
        Member_Local_Axes(float_at(g, 28), float_at(g, 32), float_at(g, 36), float_at(g, 40) + float_at(g, 44),
                          d + 4);
        d[13] = float_at(g, 44) * 0.017453292519943295;
        d[14] = float_at(g, 48);
        d[15] = float_at(g, 52);
        void *s = nullptr, *v = nullptr, *x = nullptr;
        Get_Point_Section_Data_Stored(Extr_Run_Context()->points.first + point, &s, &v, &x);
        KWXExport_Attribute_Values a{};
        char name[40] = "";
        if (s) {
            const int32_t* w = static_cast<const int32_t*>(s);
            // Words 1, 4, 6, 2, 3 of the section record, counted from 1.
            a.ints[0] = w[0];
            a.ints[1] = w[3];
            a.ints[2] = w[5];
            a.ints[3] = w[1];
            a.ints[4] = w[2];
            const auto* values = static_cast<const CalcSectionValues*>(v);
            if (w[0] == 2 && values)
                for (int k = 0; k < 8; ++k) a.doubles[k] = values->dim[k];
        }
        const char* text = static_cast<const char*>(x);
        if (text && std::strlen(text) > 4) {
            std::strncpy(name, text + 4, 36);
            name[36] = '\0';
            Trim_String(name, 2);
        }
        a.text = name;
        result = Set_KWXExportObject_Attributes(o, &a);
    }
    if (o) Set_KWXExportObject_Text(o, r ? r->comment : nullptr);
    return result;
}

int Support_Export_Object_Attributes(int point, KWXExportObject* o)
{
    const PointRecord* r = Find_Node_Record(point);
    const auto* g = static_cast<const unsigned char*>(Get_Node_User_Data(point));
    int result = 0;
    if (o && g && o->list.ints && o->list.doubles && o->list.intCount > 1 && o->list.doubleCount >= 12) {
        o->list.ints[1] = 3;
        double* d = o->list.doubles;
        for (int k = 0; k < 3; ++k) d[k] = float_at(g, 12 + 4 * k);
        for (int k = 0; k < 9; ++k) d[3 + k] = k % 4 == 0 ? 1.0 : 0.0;
        result = 1;
    }
    if (o) Set_KWXExportObject_Text(o, r ? r->comment : nullptr);
    return result;
}
