// nchwdlg.h - the dialogs of the check editor sheet: a new check (with the
// plain list of check types or the tree of type groups), a new
// extremisation rule, a new load collective, and deleting the current
// object after a question.
#pragma once

struct NchwTyp;
struct NchwTypTreeNode;

void New_Nachweis_Dialog();
NchwTyp* Select_NchwTyp_Dialog();
void Draw_NchwTyp_Tree(int area);
void Draw_NchwTyp_Subtree(int area, int x, int* y, NchwTypTreeNode* node);

void Add_NchwExtremierung_Dialog();
void Add_NchwLastkollektiv_Dialog();
void Delete_Current_Nchw_Object();

// Geometry of the type-tree dialog (centred on the screen the first time):
// the screen position of the first row of the tree and the row height.
void Nchw_Type_Tree_Origin(int* x, int* y, int* row_height);
