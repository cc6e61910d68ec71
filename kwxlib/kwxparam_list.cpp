// kwxparam_list.cpp - the typed parameter list: integers, doubles and own
// string copies, read by position; its text form and its value helpers.
#include <cstring>

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxparam.h"
#include "kwxlib/scan.h"
#include "kwxlib/kwxtext.h"

namespace {

const char kSrc[] = "kwxparam";
// The empty text handed out for missing strings; never freed or changed.
const char kEmpty[] = "";
// A count read from a file beyond this marks the list as damaged.
constexpr int kMaxFileCount = 10000000;

void free_strings(char **strings, int from, int to) {
  for (int i = from; i < to; ++i) {
    KWXFree(kSrc, __LINE__, "null", strings[i]);
    strings[i] = nullptr;
  }
}

// Sets one kind's array to n zero-initialised-on-growth entries.
template <class T>
bool resize_array(T *&array, int &count, int n) {
  if (n <= 0) {
    KWXFree(kSrc, __LINE__, "null", array);
    array = nullptr;
    count = 0;
    return true;
  }
  if (n == count && array) return true;
  T *p = static_cast<T *>(KWXRealloc(kSrc, __LINE__, "null", array, sizeof(T) * static_cast<size_t>(n)));
  if (!p) {
    if (n < count) {  // a shrink that could not move keeps the larger block
      count = n;
      return true;
    }
    return false;
  }
  for (int i = count; i < n; ++i) p[i] = T{};
  array = p;
  count = n;
  return true;
}

bool resize_strings(KWXParamList *list, int n) {
  if (n < list->stringCount && list->strings) free_strings(list->strings, n < 0 ? 0 : n, list->stringCount);
  return resize_array(list->strings, list->stringCount, n);
}

}  // namespace

int Init_KWXParamList(KWXParamList *list) {
  if (!list) return 0;
  list->intCount = list->doubleCount = list->stringCount = 0;
  list->ints = nullptr;
  list->doubles = nullptr;
  list->strings = nullptr;
  return 1;
}

int Resize_KWXParamList(KWXParamList *list, int ints, int doubles, int strings) {
  if (!list) return 0;
  if (!resize_array(list->ints, list->intCount, ints)) return 0;
  if (!resize_array(list->doubles, list->doubleCount, doubles)) return 0;
  if (!resize_strings(list, strings)) return 0;
  return 1;
}

void Clear_KWXParamList(KWXParamList *list) {
  if (!list) return;
  for (int i = 0; i < list->intCount; ++i) list->ints[i] = 0;
  for (int i = 0; i < list->doubleCount; ++i) list->doubles[i] = 0.0;
  if (list->strings) free_strings(list->strings, 0, list->stringCount);
}

void Free_KWXParamList(KWXParamList *list) {
  if (!list) return;
  Resize_KWXParamList(list, 0, 0, 0);
}

int Copy_KWXParamList(KWXParamList *target, const KWXParamList *source) {
  if (!target) return 0;
  if (target == source) return 1;
  if (!source) {
    Free_KWXParamList(target);
    return 1;
  }
  KWXParamList copy;
  Init_KWXParamList(&copy);
  if (!Resize_KWXParamList(&copy, source->intCount, source->doubleCount, source->stringCount)) {
    Free_KWXParamList(&copy);
    return 0;
  }
  if (copy.intCount) std::memcpy(copy.ints, source->ints, sizeof(int) * static_cast<size_t>(copy.intCount));
  if (copy.doubleCount)
    std::memcpy(copy.doubles, source->doubles, sizeof(double) * static_cast<size_t>(copy.doubleCount));
  for (int i = 0; i < copy.stringCount; ++i) {
    if (!source->strings[i]) continue;
    copy.strings[i] = KWXStrdup(kSrc, __LINE__, "null", source->strings[i]);
    if (!copy.strings[i]) {
      Free_KWXParamList(&copy);
      return 0;
    }
  }
  Free_KWXParamList(target);
  *target = copy;
  return 1;
}

int Is_KWXParamList_Set(const KWXParamList *list) {
  if (!list) return 0;
  for (int i = 0; i < list->intCount; ++i)
    if (list->ints[i]) return 1;
  for (int i = 0; i < list->doubleCount; ++i)
    if (list->doubles[i] != 0.0) return 1;
  for (int i = 0; i < list->stringCount; ++i)
    if (list->strings[i]) return 1;
  return 0;
}

int Write_KWXParamList(FILE *file, const KWXParamList *list) {
  if (!file || !list) return 0;
  int ni = list->ints ? list->intCount : 0;
  int nd = list->doubles ? list->doubleCount : 0;
  int ns = list->strings ? list->stringCount : 0;
  if (std::fprintf(file, "%d %d %d\n", ni, nd, ns) < 0) return 0;
  if (ni > 0) {
    for (int i = 0; i < ni; ++i)
      if (std::fprintf(file, " %d", list->ints[i]) < 0) return 0;
    if (std::fputs("\n", file) < 0) return 0;
  }
  if (nd > 0) {
    for (int i = 0; i < nd; ++i)
      if (std::fprintf(file, " %.6e", list->doubles[i]) < 0) return 0;
    if (std::fputs("\n", file) < 0) return 0;
  }
  for (int i = 0; i < ns; ++i) {
    if (Write_Quoted_String(file, list->strings[i]) != 0) return 0;
    if (std::fputs("\n", file) < 0) return 0;
  }
  return 1;
}

int Read_KWXParamList(FILE *file, int ints, int doubles, int strings, KWXParamList *list, int flags) {
  if (!file || !list) return 0;
  Free_KWXParamList(list);
  const int expected[3] = {ints, doubles, strings};
  int found[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (expected[k] < 0) continue;
    if (!Scan_Int(file, &found[k])) return 0;
    if (found[k] > kMaxFileCount) return 0;
    if (found[k] < 0) found[k] = 0;
  }
  int size[3];
  for (int k = 0; k < 3; ++k) size[k] = (flags & 1) ? found[k] : (expected[k] < 0 ? 0 : expected[k]);
  if (!Resize_KWXParamList(list, size[0], size[1], size[2])) return 0;

  for (int i = 0; i < found[0]; ++i) {
    int v;
    if (!Scan_Int(file, &v)) return 0;
    if (i < list->intCount) list->ints[i] = v;
  }
  for (int i = 0; i < found[1]; ++i) {
    double v;
    if (!Scan_Double(file, &v)) return 0;
    if (i < list->doubleCount) list->doubles[i] = v;
  }
  for (int i = 0; i < found[2]; ++i) {
    char text[100];
    Read_Quoted_String(file, text);
    if (i < list->stringCount) {
      list->strings[i] = KWXStrdup(kSrc, __LINE__, "null", text);
      if (!list->strings[i]) return 0;
    }
  }
  return 1;
}

int Get_KWXParam_Int(const KWXParamList *list, int index) {
  if (!list || index < 0 || index >= list->intCount) return 0;
  return list->ints[index];
}

double Get_KWXParam_Double(const KWXParamList *list, int index) {
  if (!list || index < 0 || index >= list->doubleCount) return 0.0;
  return list->doubles[index];
}

const char *Get_KWXParam_String(const KWXParamList *list, int index) {
  if (!list || index < 0 || index >= list->stringCount || !list->strings) return kEmpty;
  return list->strings[index];
}

int Get_KWXParamList_Values(const KWXParamList *list,
                            int *ints, const int *int_defaults, int int_count,
                            double *doubles, const double *double_defaults, int double_count,
                            const char **strings, const char *const *string_defaults, int string_count) {
  if (!list) return 0;
  if (ints && int_count > 0)
    for (int i = 0; i < int_count; ++i)
      ints[i] = i < list->intCount ? list->ints[i] : (int_defaults ? int_defaults[i] : 0);
  if (doubles && double_count > 0)
    for (int i = 0; i < double_count; ++i)
      doubles[i] = i < list->doubleCount ? list->doubles[i] : (double_defaults ? double_defaults[i] : 0.0);
  if (strings && string_count > 0)
    for (int i = 0; i < string_count; ++i)
      strings[i] = i < list->stringCount ? list->strings[i] : (string_defaults ? string_defaults[i] : kEmpty);
  return 1;
}

namespace {

// The size a kind must have for the given target positions.
int needed_size(const int *target, int count) {
  if (!target) return count;
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (target[i] + 1 > n) n = target[i] + 1;
  return n;
}

}  // namespace

int Set_KWXParamList_Values(KWXParamList *list,
                            const int *ints, const int *int_source, int int_count, const int *int_target,
                            const double *doubles, const int *double_source, int double_count,
                            const int *double_target,
                            const char *const *strings, const int *string_source, int string_count,
                            const int *string_target) {
  if (!list) return 0;
  if (ints && int_count > 0) {
    int n = needed_size(int_target, int_count);
    if (n > list->intCount && !resize_array(list->ints, list->intCount, n)) return 0;
    for (int i = 0; i < int_count; ++i) {
      int t = int_target ? int_target[i] : i;
      int s = int_source ? int_source[i] : i;
      if (t < 0 || s < 0) continue;
      list->ints[t] = ints[s];
    }
  }
  if (doubles && double_count > 0) {
    int n = needed_size(double_target, double_count);
    if (n > list->doubleCount && !resize_array(list->doubles, list->doubleCount, n)) return 0;
    for (int i = 0; i < double_count; ++i) {
      int t = double_target ? double_target[i] : i;
      int s = double_source ? double_source[i] : i;
      if (t < 0 || s < 0) continue;
      list->doubles[t] = doubles[s];
    }
  }
  if (strings && string_count > 0) {
    int n = needed_size(string_target, string_count);
    if (n > list->stringCount && !resize_strings(list, n)) return 0;
    for (int i = 0; i < string_count; ++i) {
      int t = string_target ? string_target[i] : i;
      if (t < 0) continue;
      KWXFree(kSrc, __LINE__, "null", list->strings[t]);
      list->strings[t] = nullptr;
      int s = string_source ? string_source[i] : i;
      if (s < 0 || !strings[s]) continue;
      list->strings[t] = KWXStrdup(kSrc, __LINE__, "null", strings[s]);
      if (!list->strings[t]) return 0;
    }
  }
  return 1;
}
