// check_module_glue.cpp - the creation callbacks of the check module, the
// checks block through them and the removal of check objects.
#include "app/input/check_module_glue.h"

#include "app/checkrun/check_run.h"
#include "app/input/input_file.h"
#include "brellib/loads/load.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_xchg.h"

namespace {

Check_Module_State g_state{};
const Check_Module_Creators k_model_creators = {Create_Einwirkung, Create_Lastfall};
Check_Module_Creators g_creators = k_model_creators;

void moved_load(LastfallLast* last) {
    if (!last || !last->ops) return;
    const Load_Link link{last, &last->ops->kind, last->data};
    Link_Load_Action_Hook(&link);
}

const Einwirk_Reader_Hooks k_reader_hooks = {Create_Einwirkung_Hook, Create_Lastfallgruppe_Hook,
                                             Create_Lastfall_Hook, moved_load};

}  // namespace

const Check_Module_State& Get_Check_Module_State() { return g_state; }

void Set_Check_Module_Creators(const Check_Module_Creators* creators) {
    g_creators = creators ? *creators : k_model_creators;
}

void Install_Check_Module_Hooks() {
    const InputFileVersions& v = Input_File_Versions();
    if (g_state.installed && g_state.file_version == v.file_version &&
        g_state.check_version == v.check_version_read)
        return;
    Init_Nachweis_Editor();
    ++g_state.init_count;
    Set_Einwirk_Reader_Hooks(&k_reader_hooks);
    g_state.second_order = Is_Second_Order_Check;
    g_state.has_file_version = v.file_version > 0 ? 1 : 0;
    g_state.file_version = v.file_version;
    g_state.check_version = v.check_version_read;
    g_state.installed = 1;
}

void Remove_Check_Module_Hooks() {
    Set_Einwirk_Reader_Hooks(nullptr);
    g_state = Check_Module_State{};
}

int Read_Checks_With_Hooks(FILE* file) {
    Install_Check_Module_Hooks();
    return Read_Nachweise_Block(file);
}

int Reread_Checks_With_Hooks(FILE* file) {
    Install_Check_Module_Hooks();
    return Read_Nachweise_Block_Merge(file);
}

int Write_Checks(FILE* file) {
    if (!Current_Nachweisgruppe) return 1;
    return Write_Nachweise_Block(file);
}

Einwirkung* Create_Einwirkung_Hook(int type, int category, int subtype, int number, int id,
                                   const char* name) {
    ActionExt* ext = ActionExt_New_Empty();
    Einwirkung* action = g_creators.einwirkung(type, category, subtype, number, id, name, 0, ext);
    if (!action) {
        Action_Ext_Delete(ext);
        return nullptr;
    }
    ext->einwirkung = action;
    return action;
}

Lastfallgruppe* Create_Lastfallgruppe_Hook(int type, int value, int number, int id,
                                           const char* name, Einwirkung* owner,
                                           Lastfallgruppe* parent) {
    return Create_Lastfallgruppe(type, value, number, id, name, 0, nullptr, owner, parent);
}

Lastfall* Create_Lastfall_Hook(int type, int number, int id, const char* name, Einwirkung* owner,
                               Lastfallgruppe* gruppe) {
    LoadCaseExt* ext = LoadCaseExt_New_Empty();
    Lastfall* lf = g_creators.lastfall(type, number, id, name, 0, ext, owner, gruppe);
    if (!lf) {
        LoadCase_Ext_Delete(ext);
        return nullptr;
    }
    ext->lastfall = lf;
    return lf;
}

void Link_Load_Action_Hook(const Load_Link* link) {
    if (!link || !link->type_flags || !link->load) return;
    const auto* source = static_cast<const LastfallLast*>(link->source);
    Einwirkung* action = source && source->lastfall ? source->lastfall->einwirkung : nullptr;
    const int flags = *link->type_flags;
    if (flags & 1)
        static_cast<PointLoad*>(link->load)->einwirkung = action;
    else if (flags & 2)
        static_cast<LineLoad*>(link->load)->einwirkung = action;
}
