// The lanes of the system view: without a list of drawn lanes every load
// case keeps its id as its lane and every position is its own id.
#include <gtest/gtest.h>

#include "app/load_lanes.h"

TEST(LoadLanes, WithoutDrawnLanesIdsAndPositionsStandForThemselves) {
  for (int id : {0, 1, 7, 50001, -3}) {
    EXPECT_EQ(Load_Lane_Index(id), id);
    EXPECT_EQ(Load_Lane_Id(id), id);
  }
}
