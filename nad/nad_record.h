// The national-annex parameter record: header fields, the EN 1990, EN 1992, EN 1993,
// EN 1995, EN 1996 and EN 1999 sets and the load tables.
#pragma once

#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"
#include "nad/nad_lasttab.h"

constexpr int NAD_NAME_SIZE = 28;  // at most 27 characters

struct NADRecord {
    int Country;        // flag row; 19 "EC-Standardparameter", 18 "Deutschland"; -1 never initialised
    int User_Defined;   // 1 when loaded from a numbered user file
    int Flag_Word;      // nonzero: the annex follows the German national annex
    char Name[NAD_NAME_SIZE];
    NAD_EC0_Parameter EC0;
    NAD_Lasttabellen Lasttabellen;
    NAD_EC2_Parameter EC2;
    NAD_EC3_Parameter EC3;
    NAD_EC5_Parameter EC5;
    NAD_EC6_Parameter EC6;
    NAD_EC9_Parameter EC9;
};

