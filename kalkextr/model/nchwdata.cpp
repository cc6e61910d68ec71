// Check data record, check-type lookups of the data, and the hand-over of
// the generation options.  The option word and the editor's receivers are
// this module's state.
#include "kalkextr/model/nchwdata.h"

#include "kalkextr/kxalloc.h"

#include <cstring>

namespace {

int g_generation_flags = 0;
bool g_generation_set = false;
Lkom_Defaults_Receiver g_defaults_receiver = nullptr;
Lkom_Auto_Receiver g_auto_receiver = nullptr;

void hand_over()
{
    if (!g_generation_set) return;
    const int f = g_generation_flags;
    if (g_defaults_receiver)
        g_defaults_receiver(f & 1 ? 1 : 0, f & 2 ? 1 : 0, f & 4 ? 1 : 0, f & 0x10 ? 1 : 0,
                            f & 0x20 ? 1 : 0);
    if (g_auto_receiver) g_auto_receiver(f & 0x10000 ? 1 : 0);
}

}  // namespace

Nachweisdaten* Create_Nachweisdaten(int typ, int n_real, int n_int, NachweisTyp_Lookup lookup)
{
    if (n_real < 0) n_real = 0;
    if (n_int < 0) n_int = 0;
    auto* d = static_cast<Nachweisdaten*>(KX_MALLOC("Nachweisdaten", sizeof(Nachweisdaten)));
    if (!d) return nullptr;
    std::memset(d, 0, sizeof *d);
    d->typ = typ;
    d->n_real = n_real;
    d->n_int = n_int;
    d->param = lookup ? lookup(typ) : nullptr;
    int n_desc = d->param ? d->param->n_int : 0;
    if (n_desc < 0) n_desc = 0;
    // (descriptor integers + integers + 2 x reals) words of four bytes.
    const size_t words = size_t(n_desc) + size_t(n_int) + 2 * size_t(n_real);
    if (words > 0) {
        void* buf = KX_CALLOC("Nachweisdaten", words, 4);
        if (!buf) {
            KX_FREE("Nachweisdaten", d);
            return nullptr;
        }
        d->reals = static_cast<double*>(buf);
        d->ints = reinterpret_cast<int*>(d->reals + n_real);
        d->desc_ints = d->ints + n_int;
    }
    return d;
}

void Free_Nachweisdaten(Nachweisdaten* data)
{
    if (!data) return;
    KX_FREE("Nachweisdaten", data->reals);
    KX_FREE("Nachweisdaten", data);
}

Nachweisdaten* Get_Nachweisdaten(const Nachweis* check)
{
    return check ? static_cast<Nachweisdaten*>(check->data) : nullptr;
}

NachweisTyp* Get_Nachweis_NachweisTyp(const Nachweis* check)
{
    const Nachweisdaten* d = Get_Nachweisdaten(check);
    return d ? d->param : nullptr;
}

int Get_Nachweis_Typ(const Nachweis* check)
{
    const Nachweisdaten* d = Get_Nachweisdaten(check);
    return d ? d->typ : 0;
}

void Set_Nachweis_Model_Options(int flags)
{
    g_generation_flags = flags;
    g_generation_set = true;
    hand_over();
}

void Set_Nachweis_Generation_Receivers(Lkom_Defaults_Receiver defaults, Lkom_Auto_Receiver automatic)
{
    g_defaults_receiver = defaults;
    g_auto_receiver = automatic;
    hand_over();
}
