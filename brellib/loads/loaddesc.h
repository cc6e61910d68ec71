// loaddesc.h - one-line German descriptions of point loads, line loads and
// imperfections (kind, values with units, eccentricities, angle, place), with
// the output-list escapes for subscripts; the object tree labels every load
// with it.  Texts are code page 850; the result is cut to the buffer.
#pragma once

#include "brellib/loads/lload.h"
#include "brellib/loads/sload.h"

int Describe_Point_Load(const PointLoad *load, char *buffer, int size);
int Describe_Line_Load(const LineLoad *load, char *buffer, int size);
int Describe_Load(const LastfallLast *model_load, char *text, int size);
