// The beam model's services to the element: material and section values of
// a section record, its orientation and eccentricities, and its springs by
// list, with their geometry.
#include <gtest/gtest.h>

#include "brelcalc/beam_services.h"
#include "brelcalc/beambond.h"
#include "brelcalc/fake_section.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/sectdata.h"

namespace {

SpringEnd end_at(double position, double value) {
    SpringEnd e{};
    e.value = value;
    e.position = position;
    return e;
}

struct Record {
    FakeSectionScope scope;
    SectionData data{};
    Record() {
        SectionData_Init(&data, &fake_section::table, nullptr);
        data.springs = SpringSet_Create(&data, 3);
        data.angle = 0.25;
        data.ecc_start[1] = 4.0;
        data.ecc_end[2] = -6.0;
    }
    ~Record() { SectionData_Destroy(&data); }
};

}  // namespace

TEST(BeamModelServices, SectionValuesMaterialAndGeometryOfARecord) {
    Record r;
    const Fe_Model_Services* s = Beam_Model_Services();
    ASSERT_NE(s, nullptr);

    Fe_CrossSectionValues v{};
    ASSERT_EQ(s->value_at(&r.data, 0.5, 0, &v), 1);
    EXPECT_DOUBLE_EQ(v.extent[0], -10.0);
    EXPECT_DOUBLE_EQ(v.extent[3], 15.0);
    EXPECT_DOUBLE_EQ(v.zS, 2.0);
    EXPECT_DOUBLE_EQ(v.zM, -3.0);
    EXPECT_DOUBLE_EQ(v.A, 50.0);
    EXPECT_DOUBLE_EQ(v.I1, 4000.0);
    EXPECT_DOUBLE_EQ(v.I2, 1000.0);
    EXPECT_EQ(s->value_at(nullptr, 0.5, 0, &v), 0);

    Fe_MaterialValues m{};
    static_cast<FakeSection*>(r.data.cross_section)->haunch = 1;
    EXPECT_NE(s->material(&r.data, &m), 0);
    EXPECT_EQ(m.haunch, 1);
    EXPECT_DOUBLE_EQ(m.E, 2.1e8);
    EXPECT_DOUBLE_EQ(m.G, 8.1e7);
    EXPECT_EQ(s->material(nullptr, &m), 0);   // the defaults, not from a cross-section
    EXPECT_DOUBLE_EQ(m.gamma_m, 1.1);

    double angle = 0, a[3] = {}, b[3] = {};
    ASSERT_EQ(s->geometry(&r.data, &angle, a, b), 1);
    EXPECT_DOUBLE_EQ(angle, 0.25);
    EXPECT_DOUBLE_EQ(a[1], 4.0);
    EXPECT_DOUBLE_EQ(b[2], -6.0);
}

TEST(BeamModelServices, SpringsByListWithTheirPlacesAndGeometry) {
    Record r;
    SpringEnd p = end_at(0.25, 100.0), ls = end_at(0.1, 20.0), le = end_at(0.2, 30.0), h = end_at(0.5, -1.0);
    ASSERT_EQ(Add_Point_Spring(&r.data, 3, &p, nullptr), 1);
    ASSERT_EQ(Add_Line_Spring(&r.data, 3, &ls, &le, nullptr), 1);
    ASSERT_EQ(Add_Hinge_Spring(&r.data, 5, &h, 1 | HINGE_FROM_END, nullptr), 1);
    const Fe_Model_Services* s = Beam_Model_Services();

    double a = -1, b = -1;
    int flag = -1;
    void* point = s->spring(&r.data, 0, 0, &a, &b, &flag);
    ASSERT_EQ(point, Get_Point_Spring(&r.data, 0));
    EXPECT_DOUBLE_EQ(a, 0.25);
    EXPECT_EQ(s->spring(&r.data, 0, 1, &a, &b, &flag), nullptr);
    void* line = s->spring(&r.data, 1, 0, &a, &b, &flag);
    ASSERT_EQ(line, Get_Line_Spring(&r.data, 0));
    EXPECT_DOUBLE_EQ(a, 0.1);
    EXPECT_DOUBLE_EQ(b, 0.2);
    void* hinge = s->spring(&r.data, 2, 0, &a, &b, &flag);
    ASSERT_EQ(hinge, Get_Hinge_Spring(&r.data, 0));
    EXPECT_DOUBLE_EQ(a, 0.5);
    EXPECT_EQ(flag, 1);   // only the side byte
    EXPECT_EQ(s->spring(&r.data, 3, 0, &a, &b, &flag), nullptr);

    // point and hinge springs reach the model's own geometry of their kind
    double k[11] = {}, want[11] = {};
    double pt[3], ang[3], wpt[3], wang[3];
    ASSERT_NE(s->spring_geometry(&r.data, point, pt, ang, k), 0);
    Point_Spring_Geometry(&r.data, Get_Point_Spring(&r.data, 0), wpt, wang, want);
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(k[i], want[i]) << i;
    ASSERT_NE(s->spring_geometry(&r.data, hinge, pt, ang, k), 0);
    Hinge_Spring_Geometry(&r.data, Get_Hinge_Spring(&r.data, 0), wpt, wang, want);
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(k[i], want[i]) << i;
    ASSERT_NE(s->line_spring_stiffness(&r.data, line, 0.5, k), 0);
    Spring_Geometry_At(&r.data, Get_Line_Spring(&r.data, 0), 0.5, nullptr, nullptr, want);
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(k[i], want[i]) << i;
}
