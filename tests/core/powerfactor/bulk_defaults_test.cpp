/*
 * Checks reading and writing the [Bulk Power Factor] section of an INI file. load_bulk_pf_defaults
 * fills BulkPfDefaults from seven keys, keeps the built-in default for each value it can't read,
 * and adds a problem text for it. save_bulk_pf_defaults writes the keys in fixed order, each with
 * its own format, and throws RunError when the file can't be written. When one value can't be
 * used, save leaves that value's group unwritten: the four supply keys or the three cost keys.
 * Each test works in its own TempDir.
 */
#include "core/powerfactor/bulk_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "core/common/errors.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::slurp;
using testing::spit;

// A missing file is not a problem: every value comes from the defaults.
TEST(BulkPfDefaults, NoFileGivesTheDefaults) {
  testing::TempDir dir;
  std::vector<std::string> problems;
  const auto v = load_bulk_pf_defaults(IniFile(dir.file("MORVID.INI")), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(v.init_pf, 0.5L);
  EXPECT_EQ(v.target_pf, 0.95L);
  EXPECT_EQ(v.supply_voltage, 400);
  EXPECT_EQ(v.supply_current, 135);
  EXPECT_EQ(v.annual_cost_kva + v.penalty_cost_kva + v.installation_cost_kva, 0);
}

TEST(BulkPfDefaults, SavesTheSevenKeysInOrderWithTheirFormats) {
  testing::TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  BulkPfDefaults v;
  v.init_pf = 0.876L;
  v.supply_voltage = 415.6L;
  v.supply_current = 11000;
  v.annual_cost_kva = 12.75L;
  save_bulk_pf_defaults(ini, v);
  // Each key has its own format. 0.876 is written "0.88", 415.6 becomes "416", 12.75 becomes "13",
  // and a current of 11000 stays "11000".
  EXPECT_EQ(slurp(ini.path()),
            "[Bulk Power Factor]\nInit PF=0.88\nTarget PF=0.95\nSupply Voltage=416\n"
            "Supply Current=11000\nAnnual Cost/KVA=13\nPenalty Cost/KVA=0\n"
            "Installation Cost/KVA=0\n");
  v.supply_voltage = 11000;  // more digits than 4: exponent form that reads back
  save_bulk_pf_defaults(ini, v);
  std::vector<std::string> problems;
  const auto back = load_bulk_pf_defaults(ini, problems);
  EXPECT_TRUE(problems.empty());
  // The raw text is read back to show the exponent form itself.
  EXPECT_EQ(ini.read_string("Bulk Power Factor", "Supply Voltage", ""), "1.1E+4");
  EXPECT_EQ(back.supply_voltage, 11000);
  // The rounded "0.88" is read back, not the 0.876 that was set.
  EXPECT_NEAR(static_cast<double>(back.init_pf), 0.88, 1e-15);
}

// Both the unreadable text and the empty value give a problem, naming the key and quoting the
// text. Those fields keep their defaults, while Target PF, which sits between them, is still read.
TEST(BulkPfDefaults, ABadNumberIsReportedAndDoesNotStopTheRest) {
  testing::TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  spit(ini.path(), "[Bulk Power Factor]\nInit PF=zero point seven\nTarget PF=0.9\nSupply Voltage=\n");
  std::vector<std::string> problems;
  const auto v = load_bulk_pf_defaults(ini, problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Init PF"), std::string::npos);
  EXPECT_NE(problems[0].find("'zero point seven'"), std::string::npos);
  EXPECT_NE(problems[1].find("Supply Voltage"), std::string::npos);
  EXPECT_EQ(v.init_pf, 0.5L);
  EXPECT_EQ(v.target_pf, 0.9L);
  EXPECT_EQ(v.supply_voltage, 400);
}

TEST(BulkPfDefaults, AFailedWriteStopsTheSequence) {
  testing::TempDir dir;
  // The ini path treats MORVID.INI as a folder. A plain file is created there first, so the folder
  // can't be made and save throws.
  IniFile ini(dir.file("MORVID.INI/x"));  // its folder cannot be made
  spit(dir.file("MORVID.INI"), "a file where the folder should be");
  EXPECT_THROW(save_bulk_pf_defaults(ini, BulkPfDefaults{}), RunError);
}

// A value the window could not use is not remembered: the file keeps what it
// held, so the next opening never meets it.  The other values are saved.
TEST(BulkPfDefaults, AValueThatFailsIsNotWritten) {
  struct Case {
    const char* name;
    // A member pointer lets one loop spoil any long double field.
    long double BulkPfDefaults::*field;
    long double value;
    std::vector<std::string> kept;  // keys whose old text stays
  };
  const std::vector<std::string> supply = {"Init PF", "Target PF", "Supply Voltage", "Supply Current"};
  const std::vector<std::string> costs = {"Annual Cost/KVA", "Penalty Cost/KVA", "Installation Cost/KVA"};
  const Case cases[] = {
      {"overflowing current", &BulkPfDefaults::supply_current, 1e400L, supply},
      {"current beyond any text", &BulkPfDefaults::supply_current, std::numeric_limits<long double>::infinity(),
       supply},
      {"voltage overflowing the load", &BulkPfDefaults::supply_voltage, -1e4931L, supply},
      {"overflowing cost", &BulkPfDefaults::annual_cost_kva, 1e4931L, costs},
      {"not a number", &BulkPfDefaults::installation_cost_kva, std::numeric_limits<long double>::quiet_NaN(), costs},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    IniFile ini(dir.file("MORVID.INI"));
    BulkPfDefaults old;
    old.supply_voltage = 690;
    old.supply_current = 80;
    old.annual_cost_kva = 5;
    // Saving old first gives the kept keys a known text to compare against.
    save_bulk_pf_defaults(ini, old);
    const std::string before = slurp(ini.path());

    BulkPfDefaults now = old;
    now.init_pf = 0.6L;
    now.installation_cost_kva = 7;
    now.*c.field = c.value;
    save_bulk_pf_defaults(ini, now);
    std::vector<std::string> problems;
    const BulkPfDefaults back = load_bulk_pf_defaults(ini, problems);
    // No problems on reload shows that nothing unreadable was written.
    EXPECT_TRUE(problems.empty()) << c.name;
    // bulk_pf_keys pairs each key with its member. For example, an overflowing cost leaves all
    // three cost keys at their old values, so installation reads back 0 rather than 7, while
    // init_pf 0.6 in the supply group is saved.
    for (const BulkPfKey& k : bulk_pf_keys()) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), k.key) != c.kept.end();
      EXPECT_EQ(back.*k.field, kept ? old.*k.field : now.*k.field) << c.name << ": " << k.key;
    }
  }
}

}  // namespace
}  // namespace morvid
