#pragma once

#include <ostream>
#include <string>
#include <vector>

// `olympus-forge save ...`: args are the words after "save".
//   dump FILE          prints the record in FILE as JSON
//   new FILE           writes a first-run save file
//   from-json IN OUT   writes the record given as JSON (the form dump prints) to OUT
// Returns 0 on success, 1 when a file cannot be read or written, 2 on a usage error.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
