#pragma once
#include "bench_files.h"

// Drives the real windows through their handlers on each list and prints one
// row per action: median time, the floor of one bare pass over the file, ratio.
void runActionBenchmarks(int &argc, char **argv, const QList<BenchList> &lists, int runs);
