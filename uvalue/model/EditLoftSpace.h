#pragma once

class TLayer;

// Asks for a loft space's thickness and resistance through the prompt seam
// (boxes titled "Edit Loft Space"): the thickness, then in the inward/outward
// regions the outward and the inward resistance, elsewhere the one
// resistance. Each box offers the current value; a cancelled box, an answer
// left as offered and an answer that is not a number leave the value as it is.
void EditLoftSpace(TLayer& Layer);
