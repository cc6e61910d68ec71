// nchwkernel.h - the kernel check text "#NACHWEISE" that the calculation's
// extremisation driver reads: the activated checks with their rules,
// collectives and objects as numbers, quoted names and "/" record ends, and
// the collectives generated from one rule in the same record form.
#pragma once

#include <cstdio>

struct NchwNachweis;
struct NchwExtremierung;
struct NchwLastkollektiv;
struct NchwLkomRule;

struct Nchw_Kernel_Writers {
    int (*extremierung)(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int flags);
    int (*lastkollektiv)(std::FILE* file, NchwNachweis* check, NchwLastkollektiv* lkom, int flags);
    int (*lkom_rule)(std::FILE* file, NchwNachweis* check, NchwLkomRule* rule, int flags);
};

void Write_Nachweise_Kernel_Text(std::FILE* file, int linear, int nonlinear, const Nchw_Kernel_Writers* writers);
void Write_Nachweise_Kernel_Text_Default(std::FILE* file, int linear, int nonlinear);
void Write_Nachweis_Option_Values(const NchwNachweis* check, std::FILE* file);
int Write_Kernel_Extremierung(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int flags);
int Write_Kernel_Lastkollektiv(std::FILE* file, NchwNachweis* check, NchwLastkollektiv* lkom, int flags);
int Write_Kernel_LkomRule(std::FILE* file, NchwNachweis* check, NchwLkomRule* rule, int flags);
int Write_Generated_Lkom_List(NchwNachweis* check, NchwLkomRule* rule, std::FILE* file);

// Flag bits 0x100 / 0x200 of an extremisation rule or a load collective.
int Nchw_Extremierung_Flags(const NchwExtremierung* rule, const NchwNachweis* check);
int Nchw_Lkom_Special_Flags(const NchwLastkollektiv* lkom);
