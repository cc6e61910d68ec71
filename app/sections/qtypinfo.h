// qtypinfo: the description of a section's cross-section in an info text:
// material, type and dimensions, and the section values of the thin-walled
// model, at the start and the end when the cross-section varies.
#pragma once

#include "kalkextr/dwqb/calcsection.h"

struct InfoText;
struct SectionData;

// The whole description; 0 without an info text, record or QTyp, else 1.
// (The info slot of the default section-data table.)
int QTypOps_Info(void* info_text, const SectionData* record);
// Type line and dimension lines of one calculation section.
void CalcSection_Info_Dimensions(InfoText* info, const CalcSection* section, const CalcSectionValues* values,
                                 const char* name);
// Section-value lines of the current thin-walled section.
void CalcSection_Info_Values(InfoText* info, int grade);
