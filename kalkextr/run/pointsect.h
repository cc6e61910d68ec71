// Cross-section data at the result points of a check run: the members of
// the run registered with a callback that produces the section for a
// section number and position, their tables of references (section number,
// local-to-global transformation, client data) and of result points, and
// the request of a member check handed to the run's hook.
#pragma once

using Point_Section_Fn = int (*)(int mode, int section, const float* coords, void** out_section,
                                 void** out_thin_walled, void** out_extra, void* client);

struct PointSectionRef {
    int index;
    int section;  // -1: empty
    float origin[3];
    float scale[3];
    void* client;
};

struct PointSectionPoint {
    int point;
    int ref;
    int section;  // -1: empty
    float local[3];
    float global[3];
    void* client;
};

struct PointSectionMember {
    int ref_capacity;
    int data_capacity;
    int member;
    int dims;
    const char* name;
    Point_Section_Fn callback;
    void* user;
    PointSectionRef* refs;
    PointSectionPoint* points;
};

struct PointSectionDesc {
    int member;
    int dims;
    const char* name;
    Point_Section_Fn callback;
    void* user;
};

int Init_Point_Section_Tables(int count, const PointSectionDesc* descriptors);
void Free_Point_Section_Data();
PointSectionMember* Find_Point_Section_Member(int member);
int Call_Point_Section_Member(int member, int section, const float* coords, void** out_section,
                              void** out_thin_walled, void** out_extra);
int Store_Point_Section_Ref(int member, int index, int section, const float* origin, const float* scale,
                            void* client);
int Get_Point_Section_Ref(int member, int index, const float* local, int* section, float* global,
                          void** client);
int Call_Point_Section_Ref(int member, int index, const float* local, void** out_section,
                           void** out_thin_walled, void** out_extra);
int Store_Point_Section_Data(int member, int ref, int point, const float* local, void* client);
int Get_Point_Section_Data_Of(int member, int point, int* section, float* global, void** client);
int Call_Point_Section_Data(int member, int point, void** out_section, void** out_thin_walled,
                            void** out_extra);
// The current member of the stored data (-1 at start).
void Set_Point_Section_Member(int member);
int Get_Point_Section_Data_Stored(int point, void** out_section, void** out_thin_walled, void** out_extra);
// The request of a member check, answered by the run's point_section_data hook.
int Get_Point_Section_Data(int point, void** out_section, void** out_thin_walled, void** out_extra);
