#pragma once

// The one-page report of the psi-value calculation selected in the project tree: the two
// elements of the two-dimensional model with their U-values and lengths, the U-value factor, the
// model length and the resulting psi value, below the company page header (when
// "PrintHeader" is set) and the project header. The same page for every page number; the page
// count is the caller's (1).
void DrawPsiValuePage(int Page);
