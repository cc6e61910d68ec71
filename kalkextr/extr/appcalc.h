// Helpers of the check run's reading of its checks: the look-up of an object
// id in a check type's sorted id list and the marking of every object of a
// check's type.
#pragma once
#include "kalkextr/model/nchwdata.h"

// Index of `key` in the `count` ascending ids by bisection, or -1.
int Find_Sorted_Id(int key, const int* ids, int count);

// Sets bit 0 of every descriptor word of the check's data record, as many as
// its check type has ids.
void Select_All_Objects(Nachweisdaten* data);
