// load_lanes.cpp - lookups between load-case ids and the positions of the
// drawn load lanes.
#include "app/load_lanes.h"

#include <cstddef>
#include <vector>

namespace {

// Load-case ids of the drawn lanes, in lane order; the system view draws one
// lane per row, so no load case gets a lane of its own.
std::vector<int> g_lane_ids;

}  // namespace

int Load_Lane_Index(int loadcase_id) {
  for (std::size_t i = 0; i < g_lane_ids.size(); ++i)
    if (g_lane_ids[i] == loadcase_id) return static_cast<int>(i);
  return loadcase_id;
}

int Load_Lane_Id(int position) {
  if (g_lane_ids.empty()) return position;
  return position >= 0 && position < static_cast<int>(g_lane_ids.size()) ? g_lane_ids[position] : position;
}
