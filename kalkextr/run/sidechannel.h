// The shared steps of the two point protocols of a check run (the export
// protocol and the detail protocol): each keeps a section file and a side
// file in its channel of the run context, and both open, close and select
// their side sections and run the per-check steps the same way.  A
// SideChannel names the channel, its hooks, its id table and the few calls
// in which the two differ.
#pragma once
#include "kalkextr/run/extrrun.h"

#include <cstdio>

struct SideChannel {
    ProtocolChannel& ch;
    const ExtrChannelHooks& hooks;
    int* ResultPointSet::*ids;  // the channel's id table in the point and node sets
    const char* side_name;      // work file name of the side file
    int part;                   // the part number of the channel's sections
    int (*open_section)(FILE* file, int id, int part, int kind);
    int (*close_section)(FILE* file);
    // Moves the side file's text into the channel's output; returns 0 on failure.
    int (*merge_side)(FILE* side);
    // Called after the side text of a point check, or null.
    void (*end_side_text)(FILE* side);
    // Called after the section text of a point check, or null.
    void (*end_section_text)(FILE* section);
};

// The channel's id of a point, or -1.
int Side_Point_Id(const SideChannel& sc, int point);
// The channel's id of a node, or -1.
int Side_Node_Id(const SideChannel& sc, int node);
int Side_Start_Point_Check(const SideChannel& sc, int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user,
                           int index);
int Side_Begin_Point_Check(const SideChannel& sc, int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user,
                           int index);
// select_side is the channel's public side-section selector.
int Side_End_Point_Check(const SideChannel& sc, int point, Nachweisdaten* nwdata, Nachweis* nachw,
                         NachweisResult* r, void* user, int index, int (*select_side)(int point, int mask));
int Side_Begin_Node_Check(const SideChannel& sc, int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user,
                          int index);
int Side_Open_File(const SideChannel& sc);
int Side_Close_File(const SideChannel& sc);
int Side_Flags_Of(const SideChannel& sc, int point);
int Side_Select_Section(const SideChannel& sc, int point, int mask);
// Writes a bold heading line into the side section of the point.
int Side_Print_Heading(const SideChannel& sc, int point, const char* text);

// The heading label of a result point: the run's label hook, or else the
// fallback form (a literal with the id, the member and the place s), with
// the point's member (-1 when it has none) and positions.
struct SidePointLabel {
    char text[100];
    int member;
    const float* pos;
};
SidePointLabel Side_Point_Label(int point, int id, const char* fallback_format);
// The heading label of a node: the run's label hook, or else "<what>" with
// the node's member and its coordinates (Side_Node_Coordinates), with the
// member (-1 when it has none), the positions and how many of them count.
struct SideNodeLabel {
    char text[100];
    int member;
    const float* pos;
    int dims;
};
SideNodeLabel Side_Node_Label(int node, int id, const char* what);
// "<what> <number> bei x = … m, y = … m, z = … m" with the first dims
// positions, cut to the label's size.
void Side_Node_Coordinates(const char* what, int number, const float* pos, int dims, char* label, int size);
