#pragma once

// A field of a record read from a data file that holds no usable number:
// bytes the program never wrote there, or a file of another kind.  Such a
// record is refused as a whole when it is read, like a file that is too
// short, so nothing shows or computes with it.

#include <optional>
#include <string>

namespace morvid {

struct DamagedField {
  std::string field;                      // as the editors label it: "Torque at 30 % speed"
  std::string text;                       // what the file holds there, as UTF-8
  std::string fault = "is not a number";  // said of the text
};

}  // namespace morvid
