// section_editor.h - the full-screen sheet on which the user edits one beam
// section (or several selected ones at once): cross-section and material,
// orientation and eccentricities, and the length of a single section.  The
// sheet is reached through the edit slot of the section records' table.
#pragma once

struct BeamSection;
struct SectionData;

struct SectionEditContext {
    double x_start;     // global start of the section, m
    double length;      // m; on return the edited length
    double* cuts;       // caller's array of cut positions (local, m), may be null
    int cut_count;      // in: capacity of cuts; out: cuts written
    int number;         // section number shown
    int flags;          // 1 single section, 2 cutting allowed
};

// 1 when the user confirmed, 0 when cancelled.  A null title becomes
// "Abschnitt".  The section data must carry a cross-section record.
int Edit_Section_Data(const char* title, SectionData* data, SectionEditContext* context);
// Writes the working values into the record and the context; the result of
// SectionData_Refresh.
int Apply_Section_Editor_Values(SectionData* data, SectionEditContext* context, int grade, double length,
                                double angle_degrees, double partial_factor, int type);
// The "Ausrichtung" page into a view area.
void Build_Orientation_Page(int area, SectionData* data, int* varying, double* angle_degrees);

// The section list's editing hook: one span (several 0; an accepted edit
// with cuts subdivides it) or the first of several selected spans.
int App_Edit_Section(BeamSection* node, const char* title, int several);
