#pragma once

// Registers what the printing library provides to the libraries below it. Called once by the
// program at start and by the tests that need it; calling it again changes nothing.
void RegisterPrinting();
