// section_hooks.h - what a section node of this application carries: a
// section record (SectionData) with the node's support inside it.  These
// operations create, read, write, copy, split and free that record; the
// section list, the input file and the object tree call them.
#pragma once
#include <cstdio>

struct BeamSection;
struct SectionData;

// A zeroed record; the program ends through Abort_Out_Of_Memory without memory.
SectionData* App_Alloc_Section_Data();
// Default record of the node (default table, owner = node) and its extents.
void App_Init_Section_Data(BeamSection* node);
// The node's record from the input file: section data, then support.
// 0 when both were read, else 1 (the record stays with the node).
int App_Read_Section_Data(FILE* file, BeamSection* node);
// Section data, then support; 0 when both were written, else 1.
int App_Write_Section_Data(FILE* file, const BeamSection* node);
void App_Copy_Section_Data(const BeamSection* source, BeamSection* target);
// Splits the node's record at the ratio of the two lengths; the new node
// gets a fresh support.
void App_Split_Section_Data(BeamSection* node, BeamSection* added);
void App_Free_Section_Data(BeamSection* node);
void App_Init_Support(BeamSection* node);
// Recomputes the cached outline extents (m) of both ends from the section
// values of the record's cross-section; 0 where there are none.  Answers 1,
// also for a null record.
int Update_Section_Extents(SectionData* record);
void App_Copy_Support(const BeamSection* source, BeamSection* target);
void App_Free_Support_Extra(BeamSection* node);
