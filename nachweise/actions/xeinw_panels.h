// xeinw_panels.h - the property panels of the action editor's tree: one set
// of sheet items per object kind (action, folder, load case, imperfection),
// created once with the sheet and later shown active, inactive or hidden;
// the values the items are bound to; the fixed texts of each panel.
#pragma once

#include "nachweise/actions/xeinw.h"

inline constexpr int XEINW_MEMBER_ROWS = 8;

// The values the panel items are bound to; the sheet writes them back into
// the current object when an item's code comes back.
struct XEinw_Panel_Values {
    double ew_number;
    char ew_name[XEINW_NAME_LEN + 1];
    int ew_category, ew_type, ew_fatigue, ew_auto, ew_kled;
    double lf_number;
    char lf_name[XEINW_NAME_LEN + 1];
    int lf_action, lf_none, lf_folder, lf_type, lf_group;
    char lo_name[XEINW_FOLDER_LEN + 1];
    int lo_action, lo_parent, lo_kind, lo_bridge;
    double im_number;
    char im_name[XEINW_NAME_LEN + 1];
    int im_kind;
    double im_eigenmode, im_eccentricity, im_creep;
    double im_case[XEINW_MEMBER_ROWS], im_factor[XEINW_MEMBER_ROWS];
};
XEinw_Panel_Values& XEinw_Panel();

void Create_Einwirkung_Panel_Items(int x, int y);
void Create_Ordner_Panel_Items(int x, int y);
void Create_Lastfall_Panel_Items(int x, int y);
void Create_Imperfektion_Panel_Items(int x, int y);
// Forgets the items (the sheet is gone).
void Forget_XEinw_Panel_Items();

void Set_Einwirkung_Category_Labels(int attach);
// Refills a folder list: "kein Lastfallordner", then the folders of the
// action that are neither the folder nor below it; answers the entries.
int Fill_Ordner_Stringlist(int list, XEinw_Lastfallordner* folder, XEinw_Einwirkung* action);
// The folder at a list index of the last fill (0: none).
XEinw_Lastfallordner* Ordner_At_List_Index(int index);

int Show_Einwirkung_Panel(XEinw_Einwirkung* action);
void Show_Lastfall_Panel(XEinw_Lastfall* lastfall);
void Show_Ordner_Panel(XEinw_Lastfallordner* folder);
void Show_Imperfektion_Panel(XEinw_Imperfektion* imperfection);
void Show_Ordner_Without_Einwirkung_Panel();
void Show_Hint_Panel();
void Hide_Einwirkung_Panel();
void Hide_Lastfall_Panel();
void Hide_Ordner_Panel();
void Hide_Imperfektion_Panel();
// All panels hidden, no current object.
void Empty_XEinw_Panel();
// The item of a panel field by its code (index: the button of a group, the
// row of the member table), -1 when none.
int XEinw_Panel_Item(int code, int index = 0);
// The member rows of the imperfection panel as numbers and factors.
int Get_XEinw_Panel_Members(XEinw_Member* rows, int capacity);
