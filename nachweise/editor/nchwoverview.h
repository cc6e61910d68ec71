// nchwoverview.h - the on-screen overview of all load collectives of one
// check (or of the generated ones) as a matrix of load cases against
// collectives.
#pragma once

// For the check that owns the editor's current load collective.
void Show_Lkom_Overview();
