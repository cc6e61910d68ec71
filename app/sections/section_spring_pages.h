// section_spring_pages.h - the three spring pages of the section editor
// ("Punktfedern", "Linienfedern", "Gelenkfedern"): one row table each in a
// view area of its own, filled from the section's spring set when the
// editor opens and written back into it when the editor applies its values.
#pragma once

struct SectionData;

// Row routines of the three tables (mode 1 adds the row's items); 1.
int Draw_Point_Spring_Row(int mode, int area, int x, int y, void* row);
int Draw_Line_Spring_Row(int mode, int area, int x, int y, void* row);
int Draw_Hinge_Spring_Row(int mode, int area, int x, int y, void* row);

// The pages of one open editor: escape area codes 301, 401, 701.
struct SpringPages {
    int escape[3] = {0, 0, 0};
    int area[3] = {-1, -1, -1};
    int table[3] = {-1, -1, -1};
};

// Creates the escape areas, view areas (inactive) and tables of the sheet
// with the top-left corner (x0, y0), the rows from the section's springs on
// a section of `length` m.
void Create_Spring_Pages(SpringPages* pages, int x0, int y0, const SectionData* data, double length);
// Page 3, 4 or 7: makes its area active (the others inactive) and draws it;
// any other page only makes the three inactive.
void Build_Spring_Page(SpringPages* pages, int page);
// Code 301, 401 or 701: the table's mouse handling; 2 when a row was added
// or removed (the page is built again), 1 when a value changed, else 0.
int Spring_Page_Mouse(SpringPages* pages, int code);
// Rebuilds the spring set of the section from the tables; 0 when no set
// could be had.  Nothing for pages that were never created.
int Store_Spring_Pages(const SpringPages* pages, SectionData* data, double length);
// 0 when every row holds values the input file takes when read again
// (constants and angles within the bound of every number, offsets within
// the eccentricity bound, finite positions); otherwise shows the first
// value beyond them and answers 1.
int Refuse_Spring_Page_Values(const SpringPages* pages);
// Deletes the tables and closes the areas.
void Close_Spring_Pages(SpringPages* pages);
