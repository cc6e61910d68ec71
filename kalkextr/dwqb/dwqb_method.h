// dwqb_method.h - the calculation-method hook of the current thin-walled
// section: the member checks install a table of operations (create, evaluate,
// release); the module keeps one method object for the current section and
// the key it was created for, and releases it with the section.
#pragma once

#include "kalkextr/dwqb/dwqb.h"

// Installs a table (or null) and returns the one installed before.  An
// existing method object is not released by this.
const DWQB_CalcMethodOps* DWQB_Set_Calc_Method(const DWQB_CalcMethodOps* ops);
const DWQB_CalcMethodOps* DWQB_Get_Calc_Method();

// The method object for a key, created on demand; null for a null key, when
// no object can be had, or when the creation for the same key failed before.
// A key that differs by more than 1e-8 releases the old object first.
void* DWQB_Get_Calc_Method_Object(const double* key);
// The current method object without creating one.
void* DWQB_Get_Calc_Method_Object_Cached();

// Passes the five arguments unchanged to the installed evaluate with the
// table's user word; 0 when no table or no evaluate is installed.
int DWQB_Call_Calc_Method(void* object, void* a, void* b, void* c, void* d, void* e);

// Releases the current method object through the installed table (used when
// the installed method changes what its objects are built for).
void DWQB_Release_Calc_Method_Object();

// Switch of the extended plastic method: while it is off, no method object
// is handed out.  Initially off.
void DWQB_Set_Extended_Method(int on);
int DWQB_Get_Extended_Method();

// Switch of the extended line geometry (curved lines, end cuts, corner radii
// of line models and imported sections): initially off, switched on once and
// never off.  The plastic limit load works only while it is on.
void DWQB_Switch_Extended_Geometry_On();
int DWQB_Extended_Geometry();
