#pragma once

// Puts the calling thread behind the window's thread whenever both want a processor (a nice
// value 10 above the program's), for work the user waits for less than for the window: storing
// and checking statements. Threads it starts afterwards inherit it; calling it again changes
// nothing.
void yieldToTheWindow();
