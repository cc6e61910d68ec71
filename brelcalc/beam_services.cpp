// beam_services.cpp - the element's view of SectionData and SpringSet.
#include "brelcalc/beam_services.h"

#include "brelcalc/beambond.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/sectdata.h"

namespace {

const SectionData* Data(void* sd) { return static_cast<const SectionData*>(sd); }

int Material(void* sd, Fe_MaterialValues* out) {
    SectionMaterial m;
    SectionMaterial_Defaults(&m);
    int from_section = sd ? SectionData_Material_Values(Data(sd), &m) : 0;
    out->haunch = m.variable;
    out->E = m.e_modulus;
    out->G = m.g_modulus;
    out->alpha_t = m.alpha_t;
    out->gamma_m = m.gamma_m;
    return from_section;
}

int Value_At(void* sd, double x, int, Fe_CrossSectionValues* out) {
    SectionValuesAtX v{};
    if (!sd || !SectionData_Value_At(Data(sd), x, nullptr, &v)) return 0;
    out->extent[0] = v.y_min;
    out->extent[1] = v.y_max;
    out->extent[2] = v.z_min;
    out->extent[3] = v.z_max;
    out->alpha = v.alpha;
    out->yS = v.y_s;
    out->zS = v.z_s;
    out->yM = v.y_m;
    out->zM = v.z_m;
    out->A = v.area;
    out->I1 = v.i_1;
    out->I2 = v.i_2;
    out->IT = v.i_t;
    out->CM = v.c_m;
    out->iM2 = v.i_m2;
    out->ry = v.r_1;
    out->rz = v.r_2;
    out->romega = v.r_omega;
    out->ref_angle = v.ref_angle;
    out->y0 = v.ref_y;
    out->z0 = v.ref_z;
    out->Sy = v.s_y;
    out->Sz = v.s_z;
    out->Iy = v.i_yy;
    out->Iz = v.i_zz;
    out->Iyz = v.i_yz;
    out->Somega = v.s_omega;
    out->Somega_y = v.s_omega_y;
    out->Somega_z = v.s_omega_z;
    out->Iomega = v.i_omega;
    return 1;
}

// list 0 point springs, 1 line springs, 2 hinge springs.
void* Spring(void* sd, int list, int i, double* a, double* b, int* flag) {
    const SectionData* d = Data(sd);
    if (!d) return nullptr;
    switch (list) {
        case 0:
            if (PointSpring* p = Get_Point_Spring(d, i)) {
                if (a) *a = p->end.position;
                return p;
            }
            return nullptr;
        case 1:
            if (LineSpring* l = Get_Line_Spring(d, i)) {
                if (a) *a = l->start.position;
                if (b) *b = l->end.position;
                return l;
            }
            return nullptr;
        case 2:
            if (HingeSpring* h = Get_Hinge_Spring(d, i)) {
                if (a) *a = h->end.position;
                if (flag) *flag = h->side & 0xFF;
                return h;
            }
            return nullptr;
        default:
            return nullptr;
    }
}

// The element hands point and hinge springs alike; the list that holds the
// pointer tells which one it is.
bool Is_Point_Spring(const SectionData* d, const void* spring) {
    for (int i = 0; PointSpring* p = Get_Point_Spring(d, i); ++i)
        if (p == spring) return true;
    return false;
}

int Spring_Geometry(void* sd, void* spring, double* point, double* angles, double* k11) {
    const SectionData* d = Data(sd);
    if (!d || !spring) return 0;
    if (Is_Point_Spring(d, spring))
        return Point_Spring_Geometry(d, static_cast<const PointSpring*>(spring), point, angles, k11);
    return Hinge_Spring_Geometry(d, static_cast<const HingeSpring*>(spring), point, angles, k11);
}

int Spring_Stiffness(void* sd, void* spring, double* k11) {
    return Spring_Geometry(sd, spring, nullptr, nullptr, k11);
}

int Line_Spring_Geometry(void* sd, void* spring, double t, double* point, double* angles, double* k11) {
    if (!sd || !spring) return 0;
    return Spring_Geometry_At(Data(sd), static_cast<const LineSpring*>(spring), t, point, angles, k11);
}

int Line_Spring_Stiffness(void* sd, void* spring, double t, double* k11) {
    return Line_Spring_Geometry(sd, spring, t, nullptr, nullptr, k11);
}

int Geometry(void* sd, double* angle, double* ecc_start, double* ecc_end) {
    const SectionData* d = Data(sd);
    if (!d) return 0;
    if (angle) *angle = d->angle;
    for (int i = 0; i < 3; ++i) {
        if (ecc_start) ecc_start[i] = d->ecc_start[i];
        if (ecc_end) ecc_end[i] = d->ecc_end[i];
    }
    return 1;
}

const Fe_Model_Services kServices = {
    Material,         Value_At,        Spring,   Spring_Stiffness, Line_Spring_Stiffness,
    Geometry,         Spring_Geometry, Line_Spring_Geometry,
};

}  // namespace

const Fe_Model_Services* Beam_Model_Services() { return &kServices; }

void Install_Beam_Model_Services() { Fe_Set_Model_Services(&kServices); }
