// nchwsetup.cpp - the editor's set-up values and the services it hands to
// the calculation side.
#include "nachweise/checks/nchwsetup.h"

#include "kalkextr/model/nchwdata.h"
#include "kalkextr/model/nchwsect.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/checks/nchwkernel.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/rules/nchwrule.h"

namespace {
// Holds the editor's set-up values for the whole process and connects the editor with the
// calculation side. Install_Nachweis_Editor_Services hands over function pointers, through which
// the calculation side's calls reach the editor's generation settings. The remaining functions
// look into the shared check model by type or by position.
int g_flags = 31;
int g_extremierungen = 1;
int g_auto_generation = 0;

void receive_defaults(int f1, int f2, int f4, int f10, int f20) { Set_Lkom_Generation_Defaults(f1, f2, f4, f10, f20); }
void receive_auto(int on) { Set_Auto_Lkom_Generation(on); }
}  // namespace

void Set_Nachweis_Editor_Flags(int flags) { g_flags = flags; }
int Get_Nachweis_Editor_Flags() { return g_flags; }
void Set_Nachweis_Extremierungen(int flag) { g_extremierungen = flag; }
int Get_Nachweis_Extremierungen() { return g_extremierungen; }
void Set_Auto_Lkom_Generation(int flag) { g_auto_generation = flag; }
int Get_Auto_Lkom_Generation() { return g_auto_generation; }

// Counts only checks whose lowest flag bit is set: flags 3 counts, flags 2 does not.
int Count_Nachweise_of_Type(int type_id)
{
    int n = 0;
    for (NchwNachweis* c = First_NchwNachweis(); c; c = c->next)
        if ((c->flags & 1) && c->typ && c->typ->id == type_id) ++n;
    return n;
}

// Positions are steps along the lists, not the numbers shown to the user: check_pos 2 is the third
// check. A position past the end gives 0.
int Write_Generated_Lkoms(int check_pos, int rule_pos, std::FILE* file)
{
    if (check_pos < 0 || rule_pos < 0 || !file) return 0;
    NchwNachweis* c = First_NchwNachweis();
    for (int i = 0; c && i < check_pos; ++i) c = c->next;
    if (!c) return 0;
    NchwLkomRule* r = c->rule_head;
    for (int i = 0; r && i < rule_pos; ++i) r = r->next;
    if (!r) return 0;
    return Write_Generated_Lkom_List(c, r, file);
}

void Install_Nachweis_Editor_Services()
{
    Set_Nachweis_Option_Converters(Nachweis_Options_to_Numbers, Nachweis_Options_to_Positions);
    Set_Nachweis_Generation_Receivers(receive_defaults, receive_auto);
}
