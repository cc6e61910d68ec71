// The result tables of the beam view: for every result object of the result
// store (a load case, a load collective, a check result ...) the diagrams
// and tables of its kind's presentation group, each written when the print
// selection holds its output item.  Every value printed comes from a value
// request of the beam view scene, which ends in Result_Table_Value.
//
// Entry points for the output list:
//   Write_Result_Chapter (file name or null for "_ERG.JOX", walker): builds
//     the scene of the calculated beam and writes the result tables of every
//     result object the walker of the result store hands over;
//   Print_Result_Tables (stream holder, context): the tables of one result
//     object into an open output list while a scene is current.
// The settings of the two tables travel in the component input file
// (Read_Result_Table_Settings, Write_Result_Table_Settings).
#pragma once

#include <cstdio>

#include "feview/resultdesc.h"
#include "viewer/restable_value.h"

class TableProps;
class Geometric;
class Point;
struct TableKindOps;

// The holder the output list hands over: its first field is the stream.
struct ResultTableStream {
    FILE* out;
};

bool Print_Result_Tables(void* holder, ResultTableContext* context);
// (0 line table, 1 node table) -> the slot's new table properties, or null.
TableProps* Result_Table_Props(int slot);
// The slot's current properties (made on first use).
TableProps* Result_Table_Props_Of(int slot);
bool Edit_Result_Table_Settings(int slot);
bool Read_One_Result_Table_Settings(FILE* in, int slot);
bool Write_One_Result_Table_Settings(FILE* out, int slot);
bool Read_Result_Table_Settings(FILE* in);
bool Write_Result_Table_Settings(FILE* out);
void Show_Print_File_Error();

bool Is_Beam_Node(Geometric* object, int userData);
Point* Beam_Node_Point(Geometric* object);

// The owner hook of the beam view while tables are written: the column
// list of a table id.
void* Result_Table_Column_Hook(int id);

// The print selection (mode 0) that decides which output items are
// written; until the output list installs its own, every item counts as
// selected.
using OutputSelectedFn = int (*)(int mode, int id);
OutputSelectedFn Set_Result_Output_Selection(OutputSelectedFn fn);

// Writes "_ERG.JOX" (or fileName): the result tables of every result
// object the walker hands over (it fills a context per object and calls
// the context's callback); 0 when nothing could be written (the file is
// removed).
using ResultItemWalker = int (*)(ResultTableContext* context);
int Write_Result_Chapter(const char* fileName, ResultItemWalker walker);
