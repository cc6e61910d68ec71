// Module state of the editor exchange: the current action set and check
// group, the exchange settings and the reader hooks of the action section.
#include "kalkextr/model/kalknchw.h"

Einwirkungsgruppe* Current_Einwirkungsgruppe = nullptr;
Nachweisgruppe* Current_Nachweisgruppe = nullptr;

namespace {

Exchange_Settings g_settings = {
    0, 0, 0, 0, 0, "", 3, {1, 999, 2}, 4, {0, 999, 1, 2}, 0, nullptr, 0, nullptr,
};

Einwirk_Reader_Hooks g_reader_hooks = {nullptr, nullptr, nullptr, nullptr};

}  // namespace

Exchange_Settings* Get_Exchange_Settings() { return &g_settings; }

void Set_Einwirk_Reader_Hooks(const Einwirk_Reader_Hooks* hooks)
{
    g_reader_hooks = hooks ? *hooks : Einwirk_Reader_Hooks{nullptr, nullptr, nullptr, nullptr};
}

const Einwirk_Reader_Hooks* Get_Einwirk_Reader_Hooks() { return &g_reader_hooks; }
