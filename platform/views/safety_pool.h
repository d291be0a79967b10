// A reserve of memory given back to the heap when an allocation fails, so
// that the program can still tell the user and refuse new views instead
// of dying; lowMemory() reports that the reserve has been spent.
#pragma once

void InstallSafetyPool();
// True when the reserve has been spent and could not be taken again.
bool SafetyPoolSpent();
