// Tests of the calculation-method hook: the method object per key, its
// release on a key change and with the section, failed creations, and the
// pass-through of evaluate.
#include <gtest/gtest.h>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_method.h"

namespace {

// A recording calculation method: objects are slots of a small array.
struct Recorder {
  int created = 0, released = 0, evaluated = 0;
  bool fail = false;
  double last_key = 0.0;
  void* last_released = nullptr;
  void* args[6] = {};
  int slots[8] = {};
};

void* Create(const double* key, void* user) {
  Recorder* r = static_cast<Recorder*>(user);
  r->last_key = *key;
  if (r->fail) return nullptr;
  return &r->slots[r->created++ % 8];
}

int Evaluate(void* object, void* a, void* b, void* c, void* d, void* e, void* user) {
  Recorder* r = static_cast<Recorder*>(user);
  void* in[6] = {object, a, b, c, d, e};
  for (int i = 0; i < 6; ++i) r->args[i] = in[i];
  ++r->evaluated;
  return 7;
}

void Release(void* object, void* user) {
  Recorder* r = static_cast<Recorder*>(user);
  ++r->released;
  r->last_released = object;
}

class CalcMethod : public ::testing::Test {
 protected:
  void SetUp() override {
    DWQB_Reset_Section();
    ops = {Create, Evaluate, Release, &rec};
    previous = DWQB_Set_Calc_Method(&ops);
  }
  void TearDown() override {
    DWQB_Reset_Section();
    DWQB_Set_Calc_Method(previous);
  }
  Recorder rec;
  DWQB_CalcMethodOps ops{};
  const DWQB_CalcMethodOps* previous = nullptr;
};

TEST_F(CalcMethod, OneObjectPerKey) {
  EXPECT_EQ(DWQB_Get_Calc_Method(), &ops);
  const double k1 = 2.5;
  void* a = DWQB_Get_Calc_Method_Object(&k1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(rec.last_key, 2.5);
  EXPECT_EQ(DWQB_Get_Calc_Method_Object(&k1), a);
  EXPECT_EQ(DWQB_Get_Calc_Method_Object_Cached(), a);
  EXPECT_EQ(rec.created, 1);
  const double close = k1 + 5e-9;
  EXPECT_EQ(DWQB_Get_Calc_Method_Object(&close), a);
  EXPECT_EQ(rec.created, 1);
  // A key that differs by 1e-7 releases the object and creates a new one.
  const double k2 = k1 + 1e-7;
  void* b = DWQB_Get_Calc_Method_Object(&k2);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(rec.created, 2);
  EXPECT_EQ(rec.released, 1);
  EXPECT_EQ(rec.last_released, a);
  EXPECT_EQ(DWQB_Get_Calc_Method_Object(nullptr), nullptr);
  // Freeing the section releases the object through the table.
  DWQB_Free_Model();
  EXPECT_EQ(rec.released, 2);
  EXPECT_EQ(rec.last_released, b);
  EXPECT_EQ(DWQB_Get_Calc_Method_Object_Cached(), nullptr);
}

TEST_F(CalcMethod, FailedCreationIsNotRetriedForTheSameKey) {
  rec.fail = true;
  const double k = 4.0;
  EXPECT_EQ(DWQB_Get_Calc_Method_Object(&k), nullptr);
  rec.fail = false;
  EXPECT_EQ(DWQB_Get_Calc_Method_Object(&k), nullptr);
  EXPECT_EQ(DWQB_Get_Calc_Method_Object_Cached(), nullptr);
  EXPECT_EQ(rec.created, 0);
  const double other = 5.0;
  EXPECT_NE(DWQB_Get_Calc_Method_Object(&other), nullptr);
  // A freed section forgets the failure.
  rec.fail = true;
  const double k3 = 6.0;
  EXPECT_EQ(DWQB_Get_Calc_Method_Object(&k3), nullptr);
  DWQB_Free_Model();
  rec.fail = false;
  EXPECT_NE(DWQB_Get_Calc_Method_Object(&k3), nullptr);
}

TEST_F(CalcMethod, EvaluatePassesItsArgumentsThrough) {
  int x[6];
  EXPECT_EQ(DWQB_Call_Calc_Method(&x[0], &x[1], &x[2], &x[3], &x[4], &x[5]), 7);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rec.args[i], &x[i]);
  // Another table does not release the existing object.
  const double k = 1.0;
  ASSERT_NE(DWQB_Get_Calc_Method_Object(&k), nullptr);
  DWQB_CalcMethodOps none{};
  EXPECT_EQ(DWQB_Set_Calc_Method(&none), &ops);
  EXPECT_EQ(rec.released, 0);
  EXPECT_EQ(DWQB_Call_Calc_Method(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(DWQB_Set_Calc_Method(nullptr), &none);
  EXPECT_EQ(DWQB_Call_Calc_Method(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  DWQB_Set_Calc_Method(&ops);
}

}  // namespace
