// nchwlktab_dlg.h - the dialog that fills a load collective's table from a
// superposition rule, leading action, limit state and combination.
#pragma once

struct NchwTyp;
struct NchwLastkollektiv;

void Lkom_Table_Dialog(const NchwTyp* typ, NchwLastkollektiv* lkom);
