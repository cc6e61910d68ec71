// Rounded number steps of the UI runtime: a step of 1, 2 or 5 times a
// power of ten near a raw step, as scales and rasters use them.
#pragma once

// The rounded step nearest to `step` (mode 1: 1, 2, 5 times a power of ten);
// `start` is where the counting begins and does not change the step.  0
// for a step that is not positive or not finite.
double calcNumberStep(double start, double step, int mode);
