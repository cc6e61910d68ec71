// steel_special_dialogs.h - the dimension sheets of the steel cross-section
// types other than the rolled ones: the circular tube (named from the tables
// or given by d and t), the welded special shapes (flanged box, hat,
// recessed box, I with unequal flanges) and the flat bar, each with its
// values at the start and, when haunched, at the end of the beam.
#pragma once

struct QTyp;

// The "STAHLBAU-ROHRPROFIL" sheet; only for type 6, else it returns at once.
void Edit_Steel_Tube_Profile(int type, QTyp* q);
// The sheets of types 7, 8, 9, 10 and 12 (the type number is not used).
// OK writes the record, cancel leaves it unchanged.
void Edit_Steel_Special_Profile_7(int type, QTyp* q);
void Edit_Steel_Special_Profile_8(int type, QTyp* q);
void Edit_Steel_Special_Profile_9(int type, QTyp* q);
void Edit_Flat_Steel(int type, QTyp* q);
void Edit_Steel_Special_Profile_12(int type, QTyp* q);
