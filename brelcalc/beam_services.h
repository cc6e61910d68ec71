// beam_services.h - the beam model's answers to the beam element: material
// and cross-section values of a section record, its orientation and
// eccentricities, and its springs with their attachment geometry.  The
// application installs the table with Install_Beam_Model_Services before the
// element is set up.
#pragma once

struct Fe_Model_Services;

// The table of the beam model (static, never null).
const Fe_Model_Services* Beam_Model_Services();
// Fe_Set_Model_Services(Beam_Model_Services()).
void Install_Beam_Model_Services();
