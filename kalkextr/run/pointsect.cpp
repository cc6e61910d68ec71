// The store of cross-section data at result points; the member table, its
// one-entry cache and the current member are this module's state.
#include "kalkextr/run/pointsect.h"

#include "kalkextr/run/extrrun.h"

#include <cstdlib>

namespace {

PointSectionMember* g_members = nullptr;
int g_count = 0;
int g_capacity = 0;
int g_cached_number = -1;
PointSectionMember* g_cached = nullptr;
int g_current = -1;

int clamp_dims(int d) { return d < 0 ? 0 : (d > 3 ? 3 : d); }

void free_tables()
{
    for (int i = 0; i < g_count; ++i) {
        std::free(g_members[i].refs);
        std::free(g_members[i].points);
    }
    g_count = 0;
    g_cached_number = -1;
    g_cached = nullptr;
}

PointSectionRef* ref_of(PointSectionMember* m, int index)
{
    if (!m || index < 0 || index >= m->ref_capacity || m->refs[index].section < 0) return nullptr;
    return &m->refs[index];
}

PointSectionPoint* point_of(PointSectionMember* m, int point)
{
    if (!m || point < 0 || point >= m->data_capacity || m->points[point].section < 0) return nullptr;
    return &m->points[point];
}

}  // namespace

int Init_Point_Section_Tables(int count, const PointSectionDesc* d)
{
    if (!d) return 0;
    free_tables();
    if (count < 0) count = 0;
    if (count > g_capacity) {
        auto* p = static_cast<PointSectionMember*>(std::realloc(g_members, size_t(count) * sizeof(PointSectionMember)));
        if (!p) return 0;
        g_members = p;
        g_capacity = count;
    }
    for (int i = 0; i < count; ++i)
        g_members[i] = PointSectionMember{0, 0, d[i].member, clamp_dims(d[i].dims), d[i].name,
                                          d[i].callback, d[i].user, nullptr, nullptr};
    g_count = count;
    return 1;
}

void Free_Point_Section_Data() { free_tables(); }

PointSectionMember* Find_Point_Section_Member(int member)
{
    if (g_cached && g_cached_number == member) return g_cached;
    for (int i = 0; i < g_count; ++i)
        if (g_members[i].member == member) {
            g_cached = &g_members[i];
            g_cached_number = member;
            return g_cached;
        }
    return nullptr;
}

int Call_Point_Section_Member(int member, int section, const float* coords, void** s, void** t, void** x)
{
    PointSectionMember* m = Find_Point_Section_Member(member);
    if (!m || !m->callback) return 0;
    return m->callback(0, section, coords, s, t, x, m->user);
}

int Store_Point_Section_Ref(int member, int index, int section, const float* origin, const float* scale,
                            void* client)
{
    PointSectionMember* m = Find_Point_Section_Member(member);
    if (!m || index < 0 || section < 0) return 0;
    if (index >= m->ref_capacity) {
        const int n = index + 500;
        auto* p = static_cast<PointSectionRef*>(std::realloc(m->refs, size_t(n) * sizeof(PointSectionRef)));
        if (!p) return 0;
        for (int k = m->ref_capacity; k < n; ++k) p[k] = PointSectionRef{k, -1, {}, {1, 1, 1}, nullptr};
        m->refs = p;
        m->ref_capacity = n;
    }
    PointSectionRef& r = m->refs[index];
    r.index = index;
    r.section = section;
    for (int k = 0; k < m->dims; ++k) {
        if (origin) r.origin[k] = origin[k];
        if (scale) r.scale[k] = scale[k];
    }
    r.client = client;
    return 1;
}

int Get_Point_Section_Ref(int member, int index, const float* local, int* section, float* global,
                          void** client)
{
    PointSectionMember* m = Find_Point_Section_Member(member);
    PointSectionRef* r = ref_of(m, index);
    if (!r) return 0;
    if (section) *section = r->section;
    if (global)
        for (int k = 0; k < m->dims; ++k) global[k] = (local ? local[k] : 0.f) * r->scale[k] + r->origin[k];
    if (client) *client = r->client;
    return 1;
}

int Call_Point_Section_Ref(int member, int index, const float* local, void** s, void** t, void** x)
{
    PointSectionMember* m = Find_Point_Section_Member(member);
    int section;
    float global[3] = {};
    void* client;
    if (!m || !m->callback || !Get_Point_Section_Ref(member, index, local, &section, global, &client))
        return 0;
    return m->callback(1, section, global, s, t, x, client);
}

int Store_Point_Section_Data(int member, int ref, int point, const float* local, void* client)
{
    PointSectionMember* m = Find_Point_Section_Member(member);
    PointSectionRef* r = ref_of(m, ref);
    if (!r || point < 0) return 0;
    if (point >= m->data_capacity) {
        const int n = point + 1000;
        auto* p = static_cast<PointSectionPoint*>(std::realloc(m->points, size_t(n) * sizeof(PointSectionPoint)));
        if (!p) return 0;
        for (int k = m->data_capacity; k < n; ++k) p[k] = PointSectionPoint{k, -1, -1, {}, {}, nullptr};
        m->points = p;
        m->data_capacity = n;
    }
    PointSectionPoint& e = m->points[point];
    e.point = point;
    e.ref = ref;
    e.section = r->section;
    for (int k = 0; k < m->dims; ++k) {
        e.local[k] = local ? local[k] : 0.f;
        e.global[k] = e.local[k] * r->scale[k] + r->origin[k];
    }
    e.client = client;
    return 1;
}

int Get_Point_Section_Data_Of(int member, int point, int* section, float* global, void** client)
{
    PointSectionMember* m = Find_Point_Section_Member(member);
    PointSectionPoint* e = point_of(m, point);
    if (!e) return 0;
    if (section) *section = e->section;
    if (global)
        for (int k = 0; k < m->dims; ++k) global[k] = e->global[k];
    if (client) *client = e->client;
    return 1;
}

int Call_Point_Section_Data(int member, int point, void** s, void** t, void** x)
{
    PointSectionMember* m = Find_Point_Section_Member(member);
    PointSectionPoint* e = point_of(m, point);
    if (!m || !m->callback || !e) return 0;
    return m->callback(2, e->section, e->global, s, t, x, e->client);
}

void Set_Point_Section_Member(int member) { g_current = member; }

int Get_Point_Section_Data_Stored(int point, void** s, void** t, void** x)
{
    return Call_Point_Section_Data(g_current, point, s, t, x);
}

int Get_Point_Section_Data(int point, void** s, void** t, void** x)
{
    auto hook = Extr_Run_Context()->hooks.point_section_data;
    return hook ? hook(point, s, t, x) : 0;
}
