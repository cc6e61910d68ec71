// dwqb_method.cpp - the calculation-method hook: installed table, method
// object of the current section and its key (all kept in DWQB_Section).
#include "kalkextr/dwqb/dwqb_method.h"

#include <cmath>

const DWQB_CalcMethodOps* DWQB_Set_Calc_Method(const DWQB_CalcMethodOps* ops) {
  DWQB_Section* s = DWQB_Get_Section();
  const DWQB_CalcMethodOps* previous = s->method_ops;
  s->method_ops = ops;
  return previous;
}

const DWQB_CalcMethodOps* DWQB_Get_Calc_Method() { return DWQB_Get_Section()->method_ops; }

namespace {
int extended_method_on = 0;
int extended_geometry_on = 0;
}

void DWQB_Switch_Extended_Geometry_On() { extended_geometry_on = 1; }
int DWQB_Extended_Geometry() { return extended_geometry_on; }

void DWQB_Set_Extended_Method(int on) { extended_method_on = on ? 1 : 0; }
int DWQB_Get_Extended_Method() { return extended_method_on; }

void DWQB_Release_Calc_Method_Object() {
  DWQB_Section* s = DWQB_Get_Section();
  if (s->method_object && s->method_ops && s->method_ops->release)
    s->method_ops->release(s->method_object, s->method_ops->user);
  s->method_object = nullptr;
  s->method_failed = 0;
}

void* DWQB_Get_Calc_Method_Object(const double* key) {
  if (!key) return nullptr;
  DWQB_Section* s = DWQB_Get_Section();
  const DWQB_CalcMethodOps* ops = s->method_ops;
  if (std::fabs(*key - s->method_key) > 1e-8) {
    if (s->method_object && ops && ops->release) ops->release(s->method_object, ops->user);
    s->method_object = nullptr;
    s->method_key = *key;
  } else {
    if (s->method_failed) return nullptr;
    if (s->method_object) return s->method_object;
  }
  // Marked as failed until the creation delivers an object, so that a
  // failing creation is not repeated for the same key.
  s->method_failed = 1;
  void* object = ops && ops->create ? ops->create(key, ops->user) : nullptr;
  if (!object) return nullptr;
  s->method_object = object;
  s->method_failed = 0;
  return object;
}

void* DWQB_Get_Calc_Method_Object_Cached() {
  const DWQB_Section* s = DWQB_Get_Section();
  return s->method_failed ? nullptr : s->method_object;
}

int DWQB_Call_Calc_Method(void* object, void* a, void* b, void* c, void* d, void* e) {
  const DWQB_CalcMethodOps* ops = DWQB_Get_Section()->method_ops;
  if (!ops || !ops->evaluate) return 0;
  return ops->evaluate(object, a, b, c, d, e, ops->user);
}
