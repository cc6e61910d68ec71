// material_page.h - the "Basisdaten" page of the section editor: material,
// steel grade with the partial factor of the modulus, the cross-section type
// and, for that type, a standard profile chosen from the profile series or a
// parametric description by start and end values.  The page works on the
// section's cross-section record (QTyp) and writes the chosen grade code,
// type code and partial factor back through the editor's page context.
#pragma once

struct SectionData;

// Page context owned by the section editor.
struct MaterialPageContext {
    double* partial_factor;   // out
    int* grade_code;          // out
    int* type_code;           // out
    int eurocode;             // 1 for the Eurocode tables
};

// Set-up from the record, then Store_Material_Page; its result.
int Init_Material_Page(int area, SectionData* data, MaterialPageContext* context);
// Rebuilds the page's items from the page state, then Store_Material_Page.
int Draw_Material_Page(int area, SectionData* data, MaterialPageContext* context);
// Writes the page state into the record and the context; 1 when stored.
int Store_Material_Page(int area, SectionData* data, MaterialPageContext* context);
// Standard dimensions h, b, s, t of the page's current profile name.
void Set_Profile_Dimensions();

// The cross-section types of the page's type list, in list order.
int Material_Page_Type_Count();
int Material_Page_Type_At(int index);
// The profile names that the page offers for a type (all series of the
// type's family letter, in catalogue order).
int Material_Page_Name_Count(int type);
const char* Material_Page_Name_At(int type, int index);
