/*
 * Defines the built-in PVC rating table and the copper drop table, each with one row per conductor
 * size at the same index, so a row number picked from one list serves both lookups. Each amps row
 * holds its three ambients in the column order RateCable indexes, and the AWG sizes follow the
 * metric ones, so row 13 is 14 AWG in both tables. The row check used by RateCable and CableDrop
 * sits here beside the tables it guards.
 */
#include "core/cable/tables.h"

#include <string>

#include "core/common/errors.h"

namespace morvid {

// clang-format off
const std::array<PvcRating, kCableSizes> PvcRatingTable = {{
    {" 4 mm", {42, 33, 26}},
    {" 6 mm", {53, 42, 33}},
    {"10 mm", {73, 58, 45}},
    {"16 mm", {98, 78, 60}},
    {"25 mm", {128, 102, 79}},
    {"35 mm", {157, 126, 97}},
    {"50 mm", {197, 157, 121}},
    {"70 mm", {244, 195, 150}},
    {"95 mm", {291, 232, 179}},
    {"120 mm", {343, 273, 211}},
    {"150 mm", {390, 311, 240}},
    {"185 mm", {446, 356, 275}},
    {"240 mm", {526, 420, 324}},
    {"14 AWG", {30, 24, 20}},
    {"12 AWG", {35, 28, 23}},
    {"10 AWG", {50, 41, 33}},
    {" 8 AWG", {70, 57, 40}},
    {" 6 AWG", {95, 77, 63}},
    {" 4 AWG", {125, 102, 83}},
    {" 3 AWG", {145, 118, 97}},
    {" 2 AWG", {170, 139, 113}},
    {" 1 AWG", {195, 159, 130}},
    {" 1/0 AWG", {230, 188, 154}},
    {" 2/0 AWG", {265, 217, 177}},
    {" 3/0 AWG", {310, 254, 207}},
    {" 4/0 AWG", {360, 295, 241}},
}};
// clang-format on

// clang-format off
const std::array<CableDropRow, kCableSizes> CableDropTable = {{
    {" 4 mm", 6.0},      {" 6 mm", 3.9},      {"10 mm", 2.3},      {"16 mm", 1.45},     {"25 mm", 0.85},
    {"35 mm", 0.65},     {"50 mm", 0.48},     {"70 mm", 0.335},    {"95 mm", 0.251},    {"120 mm", 0.192},
    {"150 mm", 0.156},   {"185 mm", 0.125},   {"240 mm", 0.0951},  {"14 AWG", 9.5},     {"12 AWG", 6.0},
    {"10 AWG", 3.76},    {" 8 AWG", 2.37},    {" 6 AWG", 1.49},    {" 4 AWG", 0.935},   {" 3 AWG", 0.737},
    {" 2 AWG", 0.591},   {" 1 AWG", 0.469},   {" 1/0 AWG", 0.372}, {" 2/0 AWG", 0.29},  {" 3/0 AWG", 0.234},
    {" 4/0 AWG", 0.185},
}};
// clang-format on

void check_cable_row(int row) {
  // Valid rows run from 0 to kCableSizes - 1 (25); rejecting 26 and negatives here keeps
  // std::array indexing inside both tables, and the message names the rejected row.
  if (row < 0 || row >= kCableSizes)
    throw RunError("Range check error: cable size " + std::to_string(row) + " is not in the table");
}

}  // namespace morvid
