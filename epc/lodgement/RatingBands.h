#pragma once

// The band index of a SAP or environmental impact rating, for the rating arrows of the
// certificates: 1 (A) from 92, 2 (B) from 81, 3 (C) from 69, 4 (D) from 55, 5 (E) from 39,
// 6 (F) from 21, 7 (G) below 21. Strict "below" tests on the unrounded rating; a rating that is
// not a number is G.
int RatingToBandIndex(double Rating);
