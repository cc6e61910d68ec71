// Helpers of the FE view tests: the stream round trips and the recording
// error handler of the geometry tests, under the FE view tests' name.
#pragma once

#include "geometry/geo_fixture.h"

namespace fvtest = geotest;
