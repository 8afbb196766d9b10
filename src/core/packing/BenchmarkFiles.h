// Readers of the public two-dimensional bin-packing instance files the
// planner is measured on: one instance a line ("name;item lines;bin width;
// bin height;w,h[,count];..."), and the best-known bin counts per group of
// instances ("group best ..."). Lines starting with '#' and empty lines are
// skipped. No window code; the benchmark and the tests read them.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace kvistborg::packing {

struct InstanceItem {
    int width;
    int height;
};

struct Instance {
    std::string name;
    int binWidth = 0;
    int binHeight = 0;
    std::vector<InstanceItem> items;  // an item with a count is repeated
};

struct BestKnown {
    std::string group;  // e.g. "cl01_020": the instances whose names start so
    int bins = 0;       // the fewest bins of all the group's instances together
};

// Reads every instance; a line that does not parse is left out and its
// number added to `badLines` when given.
std::vector<Instance> ReadInstances(std::istream& in, std::vector<int>* badLines = nullptr);
std::vector<BestKnown> ReadBestKnown(std::istream& in, std::vector<int>* badLines = nullptr);

// The group of an instance: its name without the last "_NN" (beng01 and
// the like have none and are their own group).
std::string GroupOf(const std::string& name);

}  // namespace kvistborg::packing
