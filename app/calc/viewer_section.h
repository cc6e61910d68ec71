// viewer_section.h - installs the computation of the result viewer's mesh
// lines from the thin-walled analysis of the sections' cross-sections.
#pragma once

void Install_Viewer_Section_Values();
