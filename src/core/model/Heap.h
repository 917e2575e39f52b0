#pragma once

namespace tressil {

// A program that reads a whole day builds megabytes of fresh memory, first touched a page
// at a time. Called first thing in main: the heap then grows in large steps, in huge pages
// where the system offers them, and nothing is given back before the process ends.
void PrepareHeapForADay();

}  // namespace tressil
