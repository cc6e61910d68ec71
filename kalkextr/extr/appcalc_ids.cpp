// Object-id look-up and selection of the checks a check run reads.
#include "kalkextr/extr/appcalc.h"

int Find_Sorted_Id(int key, const int* ids, int count)
{
    if (!ids) return -1;
    int lo = 0, hi = count - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (ids[mid] == key) return mid;
        if (ids[mid] < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

void Select_All_Objects(Nachweisdaten* data)
{
    if (!data || !data->param || !data->desc_ints) return;
    for (int i = 0; i < data->param->n_int; ++i) data->desc_ints[i] |= 1;
}
