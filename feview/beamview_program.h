// The program's beam view: the access record over the analysis core's
// result points, supports and springs and the beam's section list, and the
// result list of the output list written from the scene.
//
// The output list asks for its result chapter with
//     Write_Result_List(nullptr, "Stahlträger", Result_Table_Value, writer, arg)
// where the writer walks the result objects while the scene is current.
#pragma once

#include "feview/beamview.h"

// View name and value function as given, every count and lookup from the
// analysis core and the section list, tolerance 2.5e-6 m.
BeamViewAccess Program_Beam_View_Access(const char* viewName, BeamValueFunction fn);

// Writes the work file fileName ("_ERG.JOX" when null; a name given is
// written as a temporary the caller renames, see Open_Workfile_Temporary):
// builds the scene of the calculated beam, runs the writer on the open file
// and deletes the scene.  A zero result removes the file and answers 0; a file that cannot
// be opened or written whole is removed too and answers -1.
int Write_Result_List(const char* fileName, const char* viewName, BeamValueFunction fn, BeamViewTableWriter writer,
                      void* argument);
