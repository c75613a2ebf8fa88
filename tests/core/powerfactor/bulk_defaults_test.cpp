#include "core/powerfactor/bulk_defaults.h"

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::slurp;
using testing::spit;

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
  EXPECT_EQ(slurp(ini.path()),
            "[Bulk Power Factor]\nInit PF=0.88\nTarget PF=0.95\nSupply Voltage=416\n"
            "Supply Current=11000\nAnnual Cost/KVA=13\nPenalty Cost/KVA=0\n"
            "Installation Cost/KVA=0\n");
  v.supply_voltage = 11000;  // more digits than 4: exponent form that reads back
  save_bulk_pf_defaults(ini, v);
  std::vector<std::string> problems;
  const auto back = load_bulk_pf_defaults(ini, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(ini.read_string("Bulk Power Factor", "Supply Voltage", ""), "1.1E+4");
  EXPECT_EQ(back.supply_voltage, 11000);
  EXPECT_NEAR(static_cast<double>(back.init_pf), 0.88, 1e-15);
}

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
  IniFile ini(dir.file("MORVID.INI/x"));  // its folder cannot be made
  spit(dir.file("MORVID.INI"), "a file where the folder should be");
  EXPECT_THROW(save_bulk_pf_defaults(ini, BulkPfDefaults{}), RunError);
}

}  // namespace
}  // namespace morvid
