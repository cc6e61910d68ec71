// section_preview.h - the "optische Kontrolle" page of the section editor:
// a sketch of the cross-section with its springs at a position that the
// user moves along the section (number field, six buttons, a run), a
// position bar, and an info panel that states the section's place, its
// orientation and its cross-section in words.
#pragma once

struct InfoText;
struct SectionData;
struct SectionEditContext;

struct SectionPreview {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // the editor sheet
    double position = 0.0;                // m from the section's start
    int field = 0;                        // the position field (code 501)
    int buttons[6] = {};                  // codes 502 ... 507
    InfoText *info = nullptr;
};

// The page's items on the editor sheet, all inactive, and its empty info
// panel.
void Create_Section_Preview(SectionPreview *page, int x0, int y0, int x1, int y1);
// Builds the page for the section data as it stands (the editor has written
// its working values into it first); length is the editor's working length.
void Build_Section_Preview(SectionPreview *page, const SectionData *data, const SectionEditContext *context,
                           double length);
// Makes the page's items and panel inactive (another page is shown).
void Hide_Section_Preview(SectionPreview *page);
// Codes 501 ... 507 of the editor's loop: moves the position and redraws.
void Section_Preview_Command(SectionPreview *page, int code, const SectionData *data, double length);
// Removes the info panel.
void Close_Section_Preview(SectionPreview *page);

// The orientation rows of one end of a section (suffix " (Anfang)",
// " (Ende)" or empty); offsets and origins in cm, angle in rad.
void Add_Orientation_Text(InfoText *info, const char *suffix, int sel_y, int sel_z, double off_y, double off_z,
                          double origin_y, double origin_z, double angle);
// The positions (m from the start) at which the section's springs act,
// ascending: the stops of the "zurück" and "vor" buttons.
int Section_Spring_Stops(const SectionData *data, double length, double *stops, int capacity);
