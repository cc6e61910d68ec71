// section_hooks.cpp - the section record of a node and its support: the
// application's side of the section list and of the "Abschnitte" block.
#include "app/sections/section_hooks.h"

#include "brellib/supports/bondutil.h"
#include "brellib/system/system0.h"
#include "brelcalc/sectdata.h"
#include "kwxlib/kwxmem.h"

SectionData* App_Alloc_Section_Data() {
    auto* data = static_cast<SectionData*>(
        KWXCalloc(__FILE__, __LINE__, "SectionData", 1, sizeof(SectionData)));
    if (!data) Abort_Out_Of_Memory();
    return data;
}

int Update_Section_Extents(SectionData* record) {
    if (!record) return 1;
    double* ends[2] = {record->extents_start, record->extents_end};
    for (int e = 0; e < 2; ++e) {
        SectionValuesAtX v{};
        if (SectionData_Value_At(record, e == 0 ? 0.0 : 1.0, nullptr, &v)) {
            // smallest y, smallest z, largest y, largest z; cm to m
            ends[e][0] = v.y_min * 0.01;
            ends[e][1] = v.z_min * 0.01;
            ends[e][2] = v.y_max * 0.01;
            ends[e][3] = v.z_max * 0.01;
        } else {
            for (int i = 0; i < 4; ++i) ends[e][i] = 0.0;
        }
    }
    return 1;
}

void App_Init_Section_Data(BeamSection* node) {
    if (!node) return;
    if (!node->data) node->data = App_Alloc_Section_Data();
    SectionData_Init(node->data, nullptr, node);
    Update_Section_Extents(node->data);
}

int App_Read_Section_Data(FILE* file, BeamSection* node) {
    if (!file || !node) return 1;
    // A fresh record holds no cross-section and no springs, as the reader
    // expects; a record already attached is freed first.
    App_Free_Section_Data(node);
    node->data = App_Alloc_Section_Data();
    if (!SectionData_Read(file, node->data, node)) return 1;
    Update_Section_Extents(node->data);
    if (!Support_Read(file, &node->data->support, node)) return 1;
    return 0;
}

int App_Write_Section_Data(FILE* file, const BeamSection* node) {
    if (!file || !node || !node->data) return 1;
    if (!SectionData_Write(file, node->data)) return 1;
    return Support_Write(file, &node->data->support) ? 0 : 1;
}

void App_Copy_Section_Data(const BeamSection* source, BeamSection* target) {
    if (!source || !target || !source->data || !target->data) return;
    SectionData_Copy(target->data, source->data, SECTDATA_COPY_ALL);
    Update_Section_Extents(target->data);
}

void App_Split_Section_Data(BeamSection* node, BeamSection* added) {
    if (!node || !added) return;
    double sum = node->length + added->length;
    double r = sum > 0.0 ? node->length / sum : 0.0;
    if (node->data && added->data) SectionData_Split(node->data, node->data, added->data, r);
    Update_Section_Extents(node->data);
    Update_Section_Extents(added->data);
    if (added->data) Support_Init(&added->data->support, added, 3);
}

void App_Free_Section_Data(BeamSection* node) {
    if (!node || !node->data) return;
    SectionData_Destroy(node->data);
    Support_Free_Extra(&node->data->support);
    KWXFree(__FILE__, __LINE__, "SectionData", node->data);
    node->data = nullptr;
}

void App_Init_Support(BeamSection* node) {
    if (node && node->data) Support_Init(&node->data->support, node, 3);
}

void App_Copy_Support(const BeamSection* source, BeamSection* target) {
    if (!source || !target || !source->data || !target->data) return;
    Support_Copy(&source->data->support, &target->data->support, target);
}

void App_Free_Support_Extra(BeamSection* node) {
    if (node && node->data) Support_Free_Extra(&node->data->support);
}
