// load_lanes.h - the drawn load lanes of the system view: the load-case ids
// in lane order.  A load case whose id is not in the list (and every load
// case while the list is empty) keeps its id as its lane; the drawing clamps
// that to the last lane of a row.
#pragma once

int Load_Lane_Index(int loadcase_id);
int Load_Lane_Id(int position);
