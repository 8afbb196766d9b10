/*
 * Parses the two line-based benchmark formats from a stream. Instance lines are split on ';', and
 * each item field is split on ','. Best-known lines are read as two whitespace-separated words.
 * Both readers skip blank and '#' lines and count line numbers over every line read. A line that
 * fails to parse is dropped and its number reported, and reading goes on.
 */
#include "core/packing/BenchmarkFiles.h"

#include <sstream>

namespace kvistborg::packing {

namespace {

// getline produces no trailing empty field, so "a;b;" gives two fields and a ';' after the last
// item is accepted.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    return fields;
}

// A whole positive number and nothing else.
bool ReadCount(const std::string& text, int& value)
{
    // Nine digits at most keep the value inside int, since 999999999 cannot overflow. Leading
    // zeros pass ("007" reads 7), while "0", signs and spaces fail.
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value > 0;
}

bool Skipped(const std::string& line)
{
    return line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos;
}

bool ParseInstance(std::string line, Instance& instance)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    const std::vector<std::string> fields = Split(line, ';');
    int itemLines = 0;
    // The item-line count must match the fields that follow: "box;2;10;8;3,4;5,6,2" has six
    // fields, 2 + 4.
    if (fields.size() < 4 || fields[0].empty() || !ReadCount(fields[1], itemLines) ||
        !ReadCount(fields[2], instance.binWidth) || !ReadCount(fields[3], instance.binHeight) ||
        fields.size() != size_t(itemLines) + 4)
        return false;
    instance.name = fields[0];
    for (size_t i = 4; i < fields.size(); ++i) {
        const std::vector<std::string> numbers = Split(fields[i], ',');
        InstanceItem item = {0, 0};
        int count = 1;
        if ((numbers.size() != 2 && numbers.size() != 3) || !ReadCount(numbers[0], item.width) ||
            !ReadCount(numbers[1], item.height) || (numbers.size() == 3 && !ReadCount(numbers[2], count)))
            return false;
        // A third number repeats the item: "5,6,2" appends two 5x6 items, so that example line
        // yields three items.
        instance.items.insert(instance.items.end(), count, item);
    }
    return true;
}

}  // namespace

std::vector<Instance> ReadInstances(std::istream& in, std::vector<int>* badLines)
{
    std::vector<Instance> instances;
    std::string line;
    // Skipped lines are counted too, so reported numbers match the file's own lines.
    for (int number = 1; std::getline(in, line); ++number) {
        if (Skipped(line))
            continue;
        Instance instance;
        if (ParseInstance(line, instance))
            instances.push_back(instance);
        else if (badLines != nullptr)
            badLines->push_back(number);
    }
    return instances;
}

std::vector<BestKnown> ReadBestKnown(std::istream& in, std::vector<int>* badLines)
{
    std::vector<BestKnown> groups;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (Skipped(line))
            continue;
        std::istringstream words(line);
        BestKnown best;
        std::string bins;
        // Any words after the bin count are ignored.
        if (words >> best.group >> bins && ReadCount(bins, best.bins))
            groups.push_back(best);
        else if (badLines != nullptr)
            badLines->push_back(number);
    }
    return groups;
}

std::string GroupOf(const std::string& name)
{
    const size_t last = name.rfind('_');
    // Only the last underscore is cut: "cl01_020_03" gives "cl01_020".
    return last == std::string::npos ? name : name.substr(0, last);
}

}  // namespace kvistborg::packing
